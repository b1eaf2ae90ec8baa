/*
 * Builds the shared parts of a scene at fixed places on the screen. The speech area holds one
 * figure and two boxes made by the same helper. Parts that appear later, such as the boxes, the
 * arrow and the tap mark, are created hidden and left for their users to show.
 */
#include "story/scenario/scenario_view.h"

namespace pellido::ScenarioView {
namespace {

// The box runs along the bottom of the screen; Pellido stands on its top left corner.
constexpr Vec2 kBoxCentre{0, -715}, kBoxSize{1020, 330};
// -715 + 165 = -550. The name plates are centred on this edge and the figure's feet sit 14 below
// it, at -564, so they follow a change to the box; the message and the arrow have their own
// numbers and do not.
constexpr float kBoxTop = kBoxCentre.y + kBoxSize.y / 2;
constexpr Vec2 kFigureFeet{-362, kBoxTop - 14};
constexpr float kFigureScale = 0.95f;
constexpr Vec2 kNameSize{320, 88};
constexpr Vec2 kPellidoName{-64, kBoxTop}, kPlayerName{-322, kBoxTop};
// The text area spans y from -845 to -635. The name plate reaches down to -594, which leaves 41
// units between them.
constexpr Vec2 kMessageCentre{0, -740}, kMessageSize{920, 210};
constexpr Vec2 kArrowCentre{448, -838}, kArrowSize{56, 44};
constexpr float kArrowBob = 10, kArrowPeriod = 0.8f;
constexpr Vec2 kTapMarkCentre{440, -860}, kTapMarkSize{150, 150};
constexpr float kTapMarkGrowth = 0.08f, kTapMarkPeriod = 1.1f;
constexpr Vec2 kSkipOffset{-36, -44}, kSkipSize{236, 104};

const TextStyle kNameStyle = TextStyles::Action.Sized(42);
const TextStyle kLineStyle = TextStyles::Body.Sized(42).Aligned(Anchor::TopLeft);

UIScenarioTextBox& AddBox(Node& area, std::string name, std::string_view plate, Vec2 namePlace, float speed) {
  Node& box = area.AddChild(std::move(name)).Fill();
  Kit::AddPicture(box, "Box", "story/ui/speech_box", kBoxCentre, kBoxSize);
  Node& namePlate = Kit::AddPicture(box, "NamePlate", plate, namePlace, kNameSize).node();
  Text& nameText = Kit::AddLabel(namePlate, "Name", kNameStyle, {0, 2}, kNameSize - Vec2{48, 16});
  Text& message = Kit::AddLabel(box, "Message", kLineStyle, kMessageCentre, kMessageSize);
  Node& arrow = Kit::AddPicture(box, "NextArrow", "story/ui/next_arrow", kArrowCentre, kArrowSize).node();
  arrow.Add<Motion>(Motion::Bob(kArrowCentre, kArrowBob, kArrowPeriod));
  arrow.Hide();
  box.Hide();
  return box.Add<UIScenarioTextBox>(nameText, message, arrow, speed);
}

}  // namespace

UIScenarioTextBoxes& AddSpeechArea(Node& parent) {
  Node& area = parent.AddChild("Speech").Fill();
  area.Add<Blocker>();
  Kit::AddPicture(area, "Shade", "story/ui/speech_shade", {0, -660}, {1080, 600}).mode = Image::Mode::Stretch;
  Skeleton& figure = area.AddChild("Pellido", kFigureFeet).Add<Skeleton>("pellido", kFigureScale);
  figure.node().Hide();
  UIScenarioTextBox& pellido =
      AddBox(area, "PellidoBox", "story/ui/name_plate_pellido", kPellidoName, UIScenarioTextBox::kDefaultTextSpeed);
  UIScenarioTextBox& player =
      AddBox(area, "PlayerBox", "story/ui/name_plate_player", kPlayerName, UIScenarioTextBox::kDefaultTextSpeed);
  // The player's plate sits on the other side, where no figure stands.
  player.node().Find("NamePlate")->position.x = -kPlayerName.x;
  area.Hide();
  return area.Add<UIScenarioTextBoxes>(figure, pellido, player);
}

Node& AddTapMark(Node& parent) {
  Node& mark = Kit::AddPicture(parent, "TapMark", "story/ui/tap_mark", kTapMarkCentre, kTapMarkSize).node();
  mark.Add<Motion>(Motion::Pulse(kTapMarkGrowth, kTapMarkPeriod));
  mark.Hide();
  return mark;
}

UIButton& AddSkipControl(Node& parent, UIScenario& scene) {
  UIButton& skip = Kit::AddTapArea(parent, "Skip", {}, kSkipSize);
  skip.node().Place(Anchor::TopRight, kSkipOffset, kSkipSize);
  Kit::AddPicture(skip.face(), "Plate", "story/ui/skip_plate", {}, kSkipSize);
  // The label ends at x 40 and the icon starts at 46, so a translation has to fit the label's 140
  // units.
  Kit::AddLabel(skip.face(), "Label", TextStyles::Action.Sized(38), {-30, 2}, {140, 70}, "System/Scenario_Skip");
  Kit::AddPicture(skip.face(), "Icon", "story/ui/skip_icon", {74, 0}, {56, 48});
  // The listener keeps a reference to the scene, so the scene has to live as long as the button;
  // the prototype builders hang both on one root.
  skip.SetListener([&scene] {
    // Holds back a tap before the sequence starts, and keeps an override of SkipSequence from
    // running once it is over.
    if (scene._IsSequence) scene.SkipSequence();
  });
  return skip;
}

// Fills its parent, so it covers the screen only under a full-screen parent.
Image& AddBlackPicture(Node& parent) {
  Image& black = parent.AddChild("Black").Fill().Add<Image>(kBlack);
  black.node().Hide();
  return black;
}

}  // namespace pellido::ScenarioView
