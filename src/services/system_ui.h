// The plain look of what the system itself draws over the game (the advert, the account picker, the review prompt):
// a dimmed screen with a white card, in the system's font and colours rather than the game's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace services::system_ui {

inline constexpr engine::Color kInk = engine::Color::Hex(0x1F2544);
inline constexpr engine::Color kAccent = engine::Color::Hex(0x4DA8FF);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kMuted = engine::Color::Hex(0x6B7090);
inline constexpr float kBodySize = 40, kTitleSize = 54;
inline constexpr float kButtonHeight = 128;

// A full-screen canvas above every screen of the game, whose backdrop swallows touches. Destroy its node to close it.
// While it is open, Back belongs to it: `onBack` runs, and the game's own Back handling should stand aside.
engine::Node& OpenOverlay(std::string name, std::function<void()> onBack,
                          engine::Color backdrop = engine::Color::Hex(0x000000, 0.6f));
// Whether the system is drawing over the game.
bool IsOverlayOpen();
engine::Node& AddCard(engine::Node& parent, engine::Vec2 size);
engine::Text& AddLabel(engine::Node& parent, std::string name, engine::TextStyle style);
// A rounded button of one colour with its label: a term, or nothing for a literal set later on "Face/Label".
engine::Button& AddButton(engine::Node& parent, std::string name, std::string_view term, engine::Color fill,
                          engine::Color labelColor = engine::kWhite);

}  // namespace services::system_ui
