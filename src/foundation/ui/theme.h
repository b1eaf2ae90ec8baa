// The game's colours and lettering. Screens take both from here, so that they all look like one game.
#pragma once

#include "foundation/engine.h"

namespace pellido {

namespace Palette {
inline constexpr Color Ink = Color::Hex(0x1F2544);
inline constexpr Color Paper = Color::Hex(0xFFF8EC);
inline constexpr Color Night = Color::Hex(0x2B3266);
inline constexpr Color Mint = Color::Hex(0x3DD6B0);
inline constexpr Color Coral = Color::Hex(0xFF6B6B);
inline constexpr Color Sun = Color::Hex(0xFFC93C);
inline constexpr Color Sky = Color::Hex(0x4DA8FF);
inline constexpr Color Violet = Color::Hex(0x9B6BFF);
inline constexpr Color Grey = Color::Hex(0xA9B0C8);
inline constexpr Color Slate = Color::Hex(0x5F668C);  // quiet text on paper
inline constexpr Color Mist = Color::Hex(0xC5CCF5);   // quiet text on night
inline constexpr Color Dim = Color::Hex(0x12152E, 0.8f);
}  // namespace Palette

// The colourways of buttons, ribbons and bars. Mint agrees, Coral refuses, Sun is a screen's main action, Sky is
// neutral, Violet is special and Grey is unavailable.
enum class Tone { Mint, Coral, Sun, Sky, Violet, Grey, Night };

namespace TextStyles {
// White with an ink outline: readable on anything.
inline constexpr TextStyle Title{
    .size = 60, .bold = true, .outline = 0.11f, .outlineColor = Palette::Ink, .shadow = 0.07f};
inline constexpr TextStyle Action{
    .size = 48, .bold = true, .outline = 0.11f, .outlineColor = Palette::Ink, .shadow = 0.05f};
inline constexpr TextStyle Number{.size = 38, .bold = true, .outline = 0.12f, .outlineColor = Palette::Ink};
// Ink, for paper.
inline constexpr TextStyle Heading{.size = 46, .color = Palette::Ink, .bold = true};
inline constexpr TextStyle Body{.size = 40, .color = Palette::Ink, .wraps = true};
inline constexpr TextStyle Caption{.size = 34, .color = Palette::Slate, .wraps = true};
// For dark plates and backdrops.
inline constexpr TextStyle BodyLight{.size = 38, .color = Palette::Paper, .wraps = true};
}  // namespace TextStyles

}  // namespace pellido
