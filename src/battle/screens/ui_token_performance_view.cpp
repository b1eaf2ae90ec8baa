/*
 * Builds the token screen's whole node tree in one pass under the root it is given and hands back
 * references to the parts a caller must drive. The machine, reel and tap button hang directly
 * under the root, while the upgrades won go into one result node whose window, ribbon, list and
 * confirm button are placed against each other. Cells are made up front in fixed numbers and
 * passed on as plain pointers; the nodes keep them, so the returned view is good only while the
 * tree stands.
 */
#include "battle/screens/ui_token_performance_view.h"

#include "battle/screens/ui_token_performance_cell.h"

namespace pellido {
namespace {

constexpr float kTitleY = 820;
constexpr float kRouletteY = 250;
constexpr float kRouletteScale = 1.05f;
constexpr float kReelY = -130;
constexpr Vec2 kReelSize{1080, 230};
constexpr float kReelPitch = 196;
constexpr float kTapY = -420;
constexpr Vec2 kTapSize{560, 150};
constexpr float kResultBottom = -910;  // the window grows up from here with its rows
constexpr float kResultWidth = 960;
constexpr float kRibbonHeight = 150;
constexpr float kListTop = 110;  // below the window's top edge
constexpr float kRowGap = 10;
constexpr float kConfirmBottom = 44;

const TextStyle kGroupCaption = TextStyles::Heading.Sized(38).Aligned(Anchor::Left);
const TextStyle kTapLabel = TextStyles::Title.Sized(64);

// Makes one captioned block of rows and appends its cells to made in row order, so an index there
// is also the row's place. The group starts with no height because its column sets it from the
// rows.
Node& AddGroup(Node& parent, std::string name, std::string_view caption, int cells, Tone tone,
               std::vector<UITokenPerformanceCell*>& made) {
  Node& group = parent.AddChild(std::move(name), {}, {UITokenPerformanceCell::kSize.x, 0});
  auto& column = group.Add<Column>(kRowGap);
  column.fitsHeight = true;
  Node& header = group.AddChild("Header", {}, {UITokenPerformanceCell::kSize.x, 50});
  // Centred 22 in from the left edge and 30 wide, the mark leaves a margin of 7. The caption, 60
  // narrower than the row and shifted by 30, then starts 60 in and ends at the right edge.
  header.AddChild("Mark", {-UITokenPerformanceCell::kSize.x / 2 + 22, 0}, {30, 30})
      .Add<Image>(tone == Tone::Sky ? Palette::Sky : Palette::Mint, 15);
  Kit::AddLabel(header, "Caption", kGroupCaption, {30, 0}, {UITokenPerformanceCell::kSize.x - 60, 50}, caption);
  for (int i = 0; i < cells; ++i) {
    made.push_back(&group.AddChild("Cell" + std::to_string(i)).Add<UITokenPerformanceCell>());
  }
  return group;
}

}  // namespace

UITokenPerformanceView BuildTokenPerformanceView(Node& root, int reelCells, int resultCells) {
  // The run stands still behind a screen of its own.
  Kit::AddBackdrop(root, Palette::Night);
  Kit::AddRays(root, {0, kRouletteY + 160}, 1000, Palette::Sun.WithAlpha(0.18f));
  Kit::AddRibbon(root, "Title", Tone::Sun, {0, kTitleY}, 820, "Battle/Token_Title");

  Skeleton& roulette = root.AddChild("Roulette", {0, kRouletteY}).Add<Skeleton>("token_roulette", kRouletteScale);
  roulette.unscaledTime = true;  // it plays while the run is frozen

  Node& reelNode = root.AddChild("Reel", {0, kReelY}, kReelSize);
  Kit::AddPlate(reelNode, "Track", Kit::Surface::Shade, {}, {kReelSize.x, kReelSize.y - 20});
  // Ten cells at a pitch of 196 make a loop of 1960, well over the strip's 1080, so a wrapping
  // cell has room to change ends out of sight.
  SnapView& reel = reelNode.AddChild("Strip").Fill().Add<SnapView>(kReelPitch);
  reel.wraps = true;
  reel.sideScale = 0.8f;
  reel.enabled = false;  // it turns by itself: a finger must not steer it
  reel.node().clipsChildren = true;
  std::vector<UITokenPerformanceScrollCell*> cells;
  for (int i = 0; i < reelCells; ++i) {
    cells.push_back(&reel.content().AddChild("Cell" + std::to_string(i)).Add<UITokenPerformanceScrollCell>());
  }
  // The frame that marks the cell the reel stops on.
  Kit::AddPicture(reelNode, "Selector", "ui/item_rim", {}, UITokenPerformanceScrollCell::kSize + Vec2{26, 26}).color =
      Palette::Sun;

  UIButton& tap = Kit::AddTapArea(root, "Tap", {0, kTapY}, kTapSize);
  Kit::AddPlate(tap.face(), "Plate", Kit::Surface::Card, {}, kTapSize).color = Palette::Sun;
  Kit::AddLabel(tap.face(), "Label", kTapLabel, {0, 4}, kTapSize - Vec2{40, 20}, "Battle/Token_Tap");
  // The motion sits on the face, so the plate and label under it pulse as one.
  tap.face().Add<Motion>(Motion::Pulse(0.05f, 1.1f));

  Node& result = root.AddChild("Result").Fill();
  Node& window = Kit::AddPlate(result, "Window", Kit::Surface::Paper, {}, {kResultWidth, 600}).node();
  // With the pivot at the bottom, a change of height moves only the top edge: 600 tall, the window
  // reaches from -910 to -310.
  window.Place(Anchor::Centre, {0, kResultBottom}, window.size).pivot = Anchor::Bottom;
  Text& resultTitle = Kit::AddRibbon(window, "Ribbon", Tone::Violet, {}, kResultWidth + 40);
  // AddRibbon returns the text, so the ribbon itself is reached as the text's parent. It is then
  // tied to the window's top edge and rides up as the window grows.
  Node& ribbon = *resultTitle.node().parent();
  ribbon.Place(Anchor::Top, {0, kRibbonHeight / 2}, ribbon.size);
  Node& list = window.AddChild("List");
  list.Place(Anchor::Top, {0, -kListTop}, {UITokenPerformanceCell::kSize.x, 0});
  // Columns nest here: each group fits its rows, and this one fits the two groups, so the list's
  // height follows from the cells.
  auto& column = list.Add<Column>(20);
  column.fitsHeight = true;
  std::vector<UITokenPerformanceCell*> active, passive;
  // Both groups get the full number of cells, since one token's upgrades may all fall into the
  // same group.
  Node& activeGroup = AddGroup(list, "Active", "Battle/Token_Active", resultCells, Tone::Sky, active);
  Node& passiveGroup = AddGroup(list, "Passive", "Battle/Token_Passive", resultCells, Tone::Mint, passive);
  ThemedButton& confirm = Kit::AddButton(window, "Confirm", Tone::Sun, {}, Kit::kButtonSize, "Battle/Token_Confirm");
  confirm.node().Place(Anchor::Bottom, {0, kConfirmBottom}, Kit::kButtonSize);

  // Designated initialisers must keep the order in which the struct declares its fields.
  return {.tapButton = tap,
          .roulette = roulette,
          .reel = reel,
          .reelCells = std::move(cells),
          .result = result,
          .resultList = list,
          .activeGroup = activeGroup,
          .activeCells = std::move(active),
          .passiveGroup = passiveGroup,
          .passiveCells = std::move(passive),
          .confirmButton = confirm,
          .resultTitle = resultTitle};
}

}  // namespace pellido
