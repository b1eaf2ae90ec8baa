/*
 * Lays out the event missions screen and returns references to the parts the panel later fills or
 * listens to. Positions are measured from the screen's centre and chained: title, season and timer
 * hang down from the top bar, the buttons stand on the lobby bar, and the list takes the room left
 * between.
 */
#include "event/ui_event_mission_panel.h"

namespace pellido {
namespace {

constexpr float kTop = 960 - Kit::kTopBarHeight;
constexpr float kBottom = -960 + Kit::kLobbyBarHeight;
constexpr float kTitleY = kTop - 90;
constexpr float kSeasonY = kTitleY - 140;
constexpr float kTimerY = kSeasonY - 96;
constexpr Vec2 kList{960, 1000};
constexpr Vec2 kButton{440, 132};
constexpr float kButtonY = kBottom + 20 + kButton.y / 2;
// The midpoint of the list's two edges. listTop and listBottom below repeat the same sums, so a
// change to one needs the other, or the list slides off its place.
constexpr float kListY = (kTimerY - 56 + kButtonY + kButton.y / 2 + 20) / 2;  // between the timer and the buttons

const TextStyle kSeason = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);
// Right and left alignment make caption and time meet: the caption's box ends at 100 and the
// time's begins at 120.
const TextStyle kRenew = TextStyles::BodyLight.Sized(36).Aligned(Anchor::Right);
const TextStyle kTimer = TextStyles::Number.Sized(44).Aligned(Anchor::Left);

}  // namespace

UIEventMissionPanelView BuildEventMissionPanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x3A2C6E));
  Kit::AddRibbon(root, "Title", Tone::Violet, {0, kTitleY}, 760, "Event/Mission_Title");

  Node& season = Kit::AddPlate(root, "Season", Kit::Surface::Shade, {0, kSeasonY}, {960, 76}).node();
  Text& seasonDate = Kit::AddLabel(season, "Dates", kSeason, {}, {930, 64});

  Node& timer = Kit::AddPlate(root, "Timer", Kit::Surface::Shade, {0, kTimerY}, {760, 84}).node();
  Kit::AddPicture(timer, "Clock", "icon/clock", {-330, 0}, {60, 60});
  Kit::AddLabel(timer, "Renew", kRenew, {-100, 0}, {400, 60}, "Event/Mission_Renew");
  Text& dailyTimer = Kit::AddLabel(timer, "Time", kTimer, {245, 0}, {250, 64});
  // A germ waits on one side of the clock, the day's chart on the other.
  Kit::AddPicture(root, "Chart", "event/mission_clipboard", {-462, kTimerY + 6}, {104, 130});
  Kit::AddPicture(root, "Germ", "event/mission_germ", {462, kTimerY + 6}, {120, 120});

  const float listTop = kTimerY - 56, listBottom = kButtonY + kButton.y / 2 + 20;
  const Vec2 listSize{kList.x, listTop - listBottom};
  // Ten wider than the list on every side.
  Kit::AddPlate(root, "ListBack", Kit::Surface::Well, {0, kListY}, listSize + Vec2{20, 20});
  ScrollView& list = Kit::AddList(root, "List", {0, kListY}, listSize, 16);
  Text& empty = Kit::AddLabel(root, "Empty", TextStyles::Caption.Aligned(Anchor::Centre), {0, kListY}, {800, 120},
                              "Event/Mission_Empty");

  ThemedButton& help = Kit::AddButton(root, "Help", Tone::Sky, {-250, kButtonY}, kButton, "Event/Mission_Help");
  ThemedButton& toBoard =
      Kit::AddButton(root, "ToBoard", Tone::Coral, {250, kButtonY}, kButton, "Event/Mission_ToBoard");
  // The order follows the struct's fields, not the order of building. toBoard and help have the
  // same type, so swapping them would still compile and exchange the two buttons' actions.
  return {seasonDate, dailyTimer, list, empty, toBoard, help};
}

}  // namespace pellido
