/*
 * Builds the lobby home's node tree in code and returns references to the widgets that the panel
 * drives. BuildLobbyPanelView calls one helper per area, and the order of the calls is also the
 * drawing order, with the room first and so behind everything else. The helpers hand their widgets
 * back through pointer references, which are gathered into the returned struct at the end. Texts
 * and pictures that depend on the save get only a starting state here. Some child names and parent
 * links are looked up again by the panel, so they are part of the contract.
 */
#include "lobby/home/ui_lobby_panel_view.h"

#include "lobby/floors/ui_floor_cell.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/home/ui_lobby_left_buttons.h"
#include "lobby/home/ui_lobby_right_buttons.h"

namespace pellido {
namespace {

// The room fills what the top bar and the lobby bar leave, with its floor under Pellido's feet.
constexpr float kRoomTop = 960 - Kit::kTopBarHeight;
constexpr Vec2 kSideButtonSize{150, 150};
constexpr float kSideColumnX = 432;
// Height of the centre of a column's first button; AddSideColumn adds half a button to get the
// column's top edge.
constexpr float kSideColumnTop = 150;
constexpr float kSideGap = 26;
constexpr Vec2 kFoldButtonSize{110, 72};
constexpr float kFloorHeaderY = 738;
constexpr float kFloorCardY = 540;
constexpr Vec2 kFloorCardSize{300, 300};
constexpr float kFloorExpY = 336;
constexpr float kPellidoFeetY = -400;
constexpr float kPellidoScale = 1.45f;
// The balloon fills the bare middle of the wall, between the clock and the board, with its tail on Pellido's antenna.
constexpr float kSpeechY = 590;  // above Pellido's feet
constexpr Vec2 kSpeechSize{440, 196};
constexpr float kChestRowY = -478;
constexpr float kChestSpacing = 200;
// The track, the row's width and the chest positions all follow from this count and the spacing.
constexpr int kHomeChestCount = 3;
constexpr float kStartY = -666;
constexpr Vec2 kStartSize{520, 168};

constexpr TextStyle kSideCaption{.size = 30, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};
const TextStyle kSpeech = TextStyles::Body.Sized(34);
const TextStyle kFloorExp = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);
const TextStyle kStartLabel = TextStyles::Title.Sized(76);
constexpr TextStyle kStoryLabel{.size = 30, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};

void AddRoom(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x2E9C8F));
  Node& room = root.AddChild("Room").Place(Anchor::Top, {0, -Kit::kTopBarHeight + 40}, {1080, 2 * kRoomTop});
  room.Add<Image>("lobby/room").mode = Image::Mode::Stretch;
  // Far decorations drift slowly behind Pellido and near ones a little faster, so the room feels deep.
  for (int i = 0; i < 2; ++i) {
    // The pair stands on opposite sides at uneven heights: x -300 and y 120 for the first, x 310
    // and y 180 for the second.
    Image& back = Kit::AddPicture(room, "DecoBack" + std::to_string(i), "lobby/deco_back_" + std::to_string(i),
                                  {i == 0 ? -300.f : 310.f, 120.f + 60.f * float(i)}, {300, 300});
    back.node().alpha = 0.75f;
    // The motion is built around the position that the picture already has, so the placing has to
    // come first. The last number differs for each of the four pictures, which keeps them from
    // moving in step.
    back.node().Add<Motion>(Motion::Bob(back.node().position, 14, 5.f + float(i)));
    Image& front = Kit::AddPicture(room, "DecoFront" + std::to_string(i), "lobby/deco_front_" + std::to_string(i),
                                   {i == 0 ? -360.f : 360.f, -220.f - 40.f * float(i)}, {260, 260});
    front.node().Add<Motion>(Motion::Bob(front.node().position, 22, 3.5f + float(i)));
  }
}

// Each pointer passed in is set here before returning, so callers may pass them uninitialised.
Node& AddFloorHeader(Node& root, Text*& title, Text*& exp, UIButton*& select, UIFloorCell*& cell, ThemedButton*& prev,
                     ThemedButton*& next) {
  Node& header = root.AddChild("FloorHeader");
  title = &Kit::AddRibbon(header, "FloorTitle", Tone::Coral, {0, kFloorHeaderY}, 820);
  // The whole card is one tap area and the floor cell fills its face, so a press anywhere on the
  // card opens the floor selection. The card reaches 150 to each side, which leaves the arrows at
  // 270 clear of it.
  select = &Kit::AddTapArea(header, "FloorSelect", {0, kFloorCardY}, kFloorCardSize);
  cell = &select->face().AddChild("FloorCell").Fill().Add<UIFloorCell>();
  prev = &Kit::AddIconButton(header, "PrevFloor", Tone::Sky, "icon/left", {-270, kFloorCardY});
  next = &Kit::AddIconButton(header, "NextFloor", Tone::Sky, "icon/right", {270, kFloorCardY});
  Kit::AddPlate(header, "FloorExpPlate", Kit::Surface::Shade, {0, kFloorExpY}, {880, 84});
  // Added after its plate at the same spot, so that the text draws over it; it is 40 narrower,
  // which leaves a margin at both ends.
  exp = &Kit::AddLabel(header, "FloorExp", kFloorExp, {0, kFloorExpY}, {840, 72});
  return header;
}

Node& AddPellido(Node& root, UIButton*& button, Skeleton*& figure, Skeleton*& bubble, Text*& speech) {
  // The stage's origin is at Pellido's feet, so the heights below are measured from there and
  // moving the stage moves figure, tap area, call-out and balloon together.
  Node& stage = root.AddChild("Pellido", {0, kPellidoFeetY});
  figure = &stage.AddChild("Figure").Add<Skeleton>("pellido", kPellidoScale);
  // Centred 250 above the feet and 500 high, so it covers the figure from the feet up to 500.
  button = &Kit::AddTapArea(stage, "Tap", {0, 250}, {400, 500});
  bubble = &stage.AddChild("Callout", {170, 430}).Add<Skeleton>("lobby_callout", 1.2f);

  Node& balloon = stage.AddChild("Speech", {0, kSpeechY}, kSpeechSize);
  balloon.Add<Image>("ui/bubble");
  // The balloon's lower edge is 98 below its centre, so the tail sits at -111. Being 40 high, it
  // reaches up to -91 and overlaps the balloon by 7, which leaves no seam.
  Kit::AddPicture(balloon, "Tail", "lobby/tail", {0, -kSpeechSize.y / 2 - 13}, {54, 40});
  // The text has to stay a direct child of the balloon, because the panel shows and hides the
  // balloon as the parent of this text.
  speech = &Kit::AddLabel(balloon, "Text", kSpeech.Aligned(Anchor::Centre), {0, 2},
                          {kSpeechSize.x - 48, kSpeechSize.y - 28});
  // Starts hidden; the panel's ShowSpeech brings it up with the first line.
  balloon.Hide();
  return stage;
}

Node& AddChests(Node& root, std::vector<UIFloorRewardCell*>& chests) {
  // The track runs from the centre of the first chest to that of the last: 200 * (3 - 1) = 400
  // wide. It is added before the row and so lies behind the chests.
  Kit::AddBar(root, "ChestTrack", Tone::Sun, {0, kChestRowY - 20}, {kChestSpacing * (kHomeChestCount - 1), 28})
      .node()
      .alpha = 0.8f;
  Node& row = root.AddChild("FloorRewards", {0, kChestRowY}, {kChestSpacing * kHomeChestCount, 200});
  // The chests sit at every second child position from the third on, with a spacer before each: a chest's place
  // over two is its number on the floor, counted from 1.
  row.AddChild("Edge").ignoresLayout = true;
  // The children come out as Edge 0, Gap0 1, Chest0 2, Gap1 3, Chest1 4, Gap2 5, Chest2 6, and
  // halving the chests' places gives 1, 2 and 3. Another child in between would shift these
  // numbers.
  for (int i = 0; i < kHomeChestCount; ++i) {
    // Centres the row on x = 0: three chests come to -200, 0 and 200.
    const float x = kChestSpacing * (float(i) - float(kHomeChestCount - 1) / 2);
    row.AddChild("Gap" + std::to_string(i), {x, 0}).ignoresLayout = true;
    chests.push_back(&row.AddChild("Chest" + std::to_string(i), {x, 0}, {180, 180}).Add<UIFloorRewardCell>());
  }
  return row;
}

Node& AddStart(Node& root, UIButton*& start, Image*& startImage, UIButton*& story, Text*& storyText) {
  Node& area = root.AddChild("StartArea", {0, kStartY});
  start = &Kit::AddTapArea(area, "Start", {}, kStartSize);
  // The plate comes first, under the label and the play icon. The panel swaps its sprite between
  // the locked and the ready look, so this one is only the starting picture.
  startImage = &start->face().AddChild("Plate").Fill().Add<Image>("lobby/start_ready");
  startImage->mode = Image::Mode::Stretch;
  Kit::AddLabel(start->face(), "Label", kStartLabel, {0, 8}, {440, 110}, "Lobby/Start");
  Kit::AddPicture(start->face(), "Play", "icon/play", {-200, 8}, {64, 64});

  // Its right edge is at -305 and the Start button's left edge at -260, so the two tap areas do
  // not overlap.
  story = &Kit::AddTapArea(area, "Story", {-380, 0}, {150, 150});
  Kit::AddPicture(story->face(), "Icon", "lobby/story", {0, 12}, {112, 112});
  // Left without text here; the panel's RefreshFloorStory writes ON or OFF.
  storyText = &Kit::AddLabel(story->face(), "State", kStoryLabel, {0, -56}, {150, 44});
  return area;
}

// A column of side buttons hanging from the top of the room; hidden buttons leave no gap.
Node& AddSideColumn(Node& root, std::string name, float x) {
  // With the pivot at the top, the column's upper edge is at 150 + 75 = 225, which puts the centre
  // of the first button at 150. The height starts at 0 and is fitted to the buttons, so the column
  // grows downwards only.
  Node& column = root.AddChild(std::move(name), {x, kSideColumnTop + kSideButtonSize.y / 2}, {kSideButtonSize.x, 0});
  column.pivot = Anchor::Top;
  auto& layout = column.Add<Column>(kSideGap);
  layout.fitsHeight = true;
  return column;
}

}  // namespace

UIButton& AddLobbySideButton(Node& parent, std::string name, std::string_view icon, std::string_view term,
                             Vec2 position) {
  // The names "Icon" and "Alert" on the face are looked up by the lobby panel, to change a
  // campaign's picture and to show the red dot, so they cannot be renamed here alone.
  UIButton& button = Kit::AddTapArea(parent, std::move(name), position, kSideButtonSize);
  Node& face = button.face();
  Kit::AddPicture(face, "Shadow", Shapes::Glow, {0, -44}, {130, 34}).color = Palette::Ink.WithAlpha(0.35f);
  Kit::AddPicture(face, "Icon", icon, {0, 14}, {118, 118});
  Kit::AddLabel(face, "Caption", kSideCaption, {0, -58}, {170, 40}, term);
  // Last, so that the red dot draws over the picture it sits on.
  Node& dotHolder = face.AddChild("Alert").Fill(Edges::All(12));
  Kit::AddDot(dotHolder);
  dotHolder.Hide();  // the screen shows the holder while its alert is on
  // Done once the face has all its children, so that it draws over whatever else the button holds.
  face.MoveToFront();
  return button;
}

UIButton& AddLobbyFoldButton(Node& parent, std::string name, float turn) {
  UIButton& button = Kit::AddTapArea(parent, std::move(name), {}, kFoldButtonSize);
  Kit::AddPlate(button.face(), "Plate", Kit::Surface::Shade, {}, kFoldButtonSize);
  // One arrow picture serves for any direction; the caller's turn rotates it.
  Kit::AddPicture(button.face(), "Arrow", "lobby/fold", {}, {64, 40}).node().rotation = turn;
  return button;
}

UILobbyPanelView BuildLobbyPanelView(Node& root) {
  AddRoom(root);

  // These and the pointers further down start without a value. Each is filled by the Add call
  // below it and must not be read before.
  Text *title, *exp;
  UIButton* select;
  UIFloorCell* cell;
  ThemedButton *prev, *next;
  AddFloorHeader(root, title, exp, select, cell, prev, next);

  UIButton* pellido;
  Skeleton *figure, *bubble;
  Text* speech;
  AddPellido(root, pellido, figure, bubble, speech);

  // The two columns mirror each other at x -432 and 432. The left one holds the lounge and event
  // buttons and then the attendance column, which has its own layout.
  Node& left = AddSideColumn(root, "LeftButtons", -kSideColumnX);
  UIButton& lounge = AddLobbySideButton(left, "LoungeButton", "lobby/lounge", "Lobby/Lounge", {});
  UIButton& event = AddLobbySideButton(left, "EventButton", "lobby/event", "Lobby/Event", {});
  // Attendance entries belong in the _Content of this nested column and not on its own node, since
  // folding counts the children there.
  auto& leftColumn = left.AddChild("Attendance").Add<UILobbyLeftButtons>(kSideGap);
  UIButton& regular =
      AddLobbySideButton(leftColumn._Content.node(), "AttendanceButton", "lobby/attendance", "Lobby/Attendance", {});
  UIButton& limited =
      AddLobbySideButton(leftColumn._Content.node(), "CampaignButton", "lobby/campaign_0", "Lobby/Campaign", {});
  // Never shown itself: the panel finds the column through its parent and puts one copy per
  // campaign type beside it.
  limited.node().Hide();
  // Has to follow the two entries, which were added behind the column's backing and fold buttons;
  // this moves those back to the end.
  leftColumn.KeepFixedLast();

  Node& right = AddSideColumn(root, "RightButtons", kSideColumnX);
  UIButton& inbox = AddLobbySideButton(right, "InboxButton", "lobby/inbox", "Lobby/Inbox", {});
  UIButton& mission = AddLobbySideButton(right, "MissionButton", "lobby/mission", "Lobby/Missions", {});
  UIButton& inventory = AddLobbySideButton(right, "InventoryButton", "lobby/inventory", "Lobby/Inventory", {});
  auto& rightColumn = right.AddChild("Deals").Add<UILobbyRightButtons>(kSideGap);

  std::vector<UIFloorRewardCell*> chests;
  AddChests(root, chests);

  UIButton *start, *story;
  Image* startImage;
  Text* storyText;
  AddStart(root, start, startImage, story, storyText);

  // Designated initialisers have to keep the order of the struct's fields, so a new widget goes in
  // at the place where it is declared. The references point into the tree under root and are good
  // only as long as those nodes live; the chest list is moved and is empty here afterwards.
  return {.naverButton = lounge,
          .gameStartButton = *start,
          .gameStartImage = *startImage,
          .prevFloorButton = *prev,
          .nextFloorButton = *next,
          .pellidoButton = *pellido,
          .floorSelectButton = *select,
          .floorCell = *cell,
          .storyFloorButton = *story,
          .storyFloorText = *storyText,
          .attendanceRegularButton = regular,
          .attendanceLimitedButton = limited,
          .inboxButton = inbox,
          .missionButton = mission,
          .inventoryButton = inventory,
          .eventButton = event,
          .pellidoFigure = *figure,
          .bubbleFigure = *bubble,
          .pellidoText = *speech,
          .floorTitleText = *title,
          .floorExpText = *exp,
          .leftButtons = leftColumn,
          .rightButtons = rightColumn,
          .floorRewards = std::move(chests)};
}

}  // namespace pellido
