// The themed parts that every layout is composed from. Each function adds one named child to `parent`, placed from the
// parent's centre; re-anchor it with `.node().Place(...)` or `.node().Fill(...)`.
#pragma once

#include "foundation/ui/kit_parts.h"
#include "foundation/ui/ui_slider.h"
#include "foundation/ui/ui_switch.h"

namespace pellido::Kit {

inline constexpr Vec2 kButtonSize{380, 132};
inline constexpr Vec2 kIconButtonSize{124, 124};
inline constexpr Vec2 kItemFrameSize{168, 168};
// What the lobby's bars cover of a screen.
inline constexpr float kTopBarHeight = 150;
inline constexpr float kLobbyBarHeight = 180;

// --- Texts and pictures.

Text& AddLabel(Node& parent, std::string name, const TextStyle& style, Vec2 position, Vec2 size,
               std::string_view term = {});
Image& AddPicture(Node& parent, std::string name, std::string_view key, Vec2 position, Vec2 size);

enum class Surface {
  Paper,  // an outlined sheet, as of a window
  Card,   // white and outlined: a list row or a choice. Takes a tint well.
  Well,   // a hollow in paper, behind lists and rewards
  Night,  // an outlined dark plate
  Shade,  // translucent ink without an outline, behind light text
};
Image& AddPlate(Node& parent, std::string name, Surface surface, Vec2 position, Vec2 size);
// A banner with folded ends, 150 high. Returns its title.
Text& AddRibbon(Node& parent, std::string name, Tone tone, Vec2 position, float width, std::string_view term = {});

// --- Whole-screen layers.

// A slowly drifting pattern that fills the parent.
Node& AddBackdrop(Node& parent, Color color = Palette::Night);
// Darkens what is behind a popup and swallows its touches. Named "Dim"; silent, and without an action until given one.
UIButton& AddDim(Node& parent);

struct Window {
  UIButton& dim;
  Node& frame;  // "Window"; springs open when shown
  Text& title;
  UIButton& close;  // "Close"; has no action until given one
  Node& body;       // below the title: 80 narrower and 180 lower than the window
};
Window AddWindow(Node& parent, Vec2 size, std::string_view titleTerm = {}, Tone tone = Tone::Sky);

// --- Controls.

ThemedButton& AddButton(Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size = kButtonSize,
                        std::string_view term = {});
ThemedButton& AddIconButton(Node& parent, std::string name, Tone tone, std::string_view iconKey, Vec2 position,
                            Vec2 size = kIconButtonSize);
// A button without looks. Its `face()` shrinks while pressed: put the pictures there.
UIButton& AddTapArea(Node& parent, std::string name, Vec2 position, Vec2 size);
Tab& AddTab(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view term);
UISwitch& AddSwitch(Node& parent, std::string name, Vec2 position);
Slider& AddSlider(Node& parent, std::string name, Vec2 position, float width);
TextField& AddTextField(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view hintTerm = {});

// --- Lists. Cells go into `content()`.

ScrollView& AddList(Node& parent, std::string name, Vec2 position, Vec2 size, float spacing = 16);
ScrollView& AddGrid(Node& parent, std::string name, Vec2 position, Vec2 size, int columns, Vec2 cell = kItemFrameSize,
                    Vec2 spacing = {16, 16});

// --- Values.

Price& AddPrice(Node& parent, std::string name, Vec2 position, float height = 64);
// The tile behind an item's picture. Set its `color` to show a grade.
Image& AddItemFrame(Node& parent, std::string name, Vec2 position, Vec2 size = kItemFrameSize,
                    Color tint = Palette::Mist);
// A progress bar: SetValue from 0 to 1.
Slider& AddBar(Node& parent, std::string name, Tone tone, Vec2 position, Vec2 size);
// A pulsing red dot on the parent's top right corner.
Node& AddDot(Node& parent, Vec2 offset = {-14, -14});

// --- Celebration, on unscaled time.

Image& AddRays(Node& parent, Vec2 position, float diameter, Color tint = Palette::Sun);
ParticleEmitter& AddSparkles(Node& parent, Vec2 position, Vec2 area, float perSecond = 6);
// One burst each time it is shown.
ParticleEmitter& AddConfetti(Node& parent, Vec2 position);

}  // namespace pellido::Kit
