#include "event/ui_event_reward_box_cell.h"
#include "event/ui_event_surgery_panel.h"
#include "event/ui_tile_map.h"
#include "lobby/home/ui_ads_icon.h"

namespace pellido {
namespace {

constexpr float kTop = 960 - Kit::kTopBarHeight;
constexpr float kBottom = -960 + Kit::kLobbyBarHeight;
constexpr float kTitleY = kTop - 80;
constexpr float kSeasonY = kTitleY - 110;

// The stage map runs down the left, the board and its strip stand on the right.
constexpr float kMapX = -398, kMapWidth = 252;
constexpr float kBoardX = 148;
constexpr float kStripY = kSeasonY - 94;
constexpr float kStripHeight = 100;
constexpr float kFrame = 28;  // the board frame's rim around the largest board
constexpr float kBoardY = kStripY - kStripHeight / 2 - 16 - kFrame - UIEventSurgeryPanel::kDefaultMaxRect.y / 2;
constexpr float kBoardBottom = kBoardY - UIEventSurgeryPanel::kDefaultMaxRect.y / 2 - kFrame;
constexpr float kMovesY = kBoardBottom - 66;
constexpr float kToolsY = kMovesY - 214;
// Clear of the lobby bar's raised middle tab.
constexpr float kButtonsY = kBottom + 66 + 52;
constexpr float kMapTop = kStripY + kStripHeight / 2, kMapBottom = kMovesY - 90;
constexpr float kToolGap = 226;

constexpr Vec2 kAdsButton{250, 124};
constexpr Vec2 kFooterButton{316, 132};

const TextStyle kSeason = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);
const TextStyle kMoves = TextStyles::Number.Sized(52).Aligned(Anchor::Centre);
const TextStyle kMovesLabel = TextStyles::Number.Sized(34).Aligned(Anchor::Left);
const TextStyle kAdsValue = TextStyles::Number.Sized(34).Aligned(Anchor::Centre);
const TextStyle kAdsLimit = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);

// An advert button: its film badge and title on the face, and its limit or countdown written under it.
ThemedButton& AddAdsButton(Node& parent, std::string name, Tone tone, Vec2 position, Text*& value, Text*& limit) {
  ThemedButton& button = Kit::AddButton(parent, std::move(name), tone, position, kAdsButton);
  AddAdsMark(button.face(), {-kAdsButton.x / 2 + 42, 4}, {54, 54});
  button.label.node().Hide();
  value = &Kit::AddLabel(button.face(), "Value", kAdsValue, {30, 4}, {kAdsButton.x - 90, 60});
  limit = &Kit::AddLabel(parent, button.node().name + "Limit", kAdsLimit, position + Vec2{0, -kAdsButton.y / 2 - 26},
                         {kAdsButton.x + 30, 44});
  return button;
}

Node& AddBoard(Node& root, Node*& content, Node*& cover, Node*& xray) {
  const Vec2 rect = UIEventSurgeryPanel::kDefaultMaxRect;
  Node& board = root.AddChild("Board", {kBoardX, kBoardY}, rect);
  // The frame follows the board's size as it changes between stages.
  Node& frame = board.AddChild("Frame").Fill(Edges::All(-kFrame));
  frame.Add<Image>("event/board_frame").mode = Image::Mode::Stretch;
  frame.blocksInput = false;
  content = &board.AddChild("Content").Fill();

  // The drape falls over the board while a new one is laid out beneath it.
  cover = &board.AddChild("Cover").Fill({-20, -20, -20, -20});
  cover->clipsChildren = true;
  Node& drape = cover->AddChild("Drape").Fill();
  drape.Add<Image>("event/cover_drape").mode = Image::Mode::Stretch;
  cover->Add<Blocker>();
  cover->Add<Animator>("event_board_cover");
  cover->Hide();

  // The X-ray's glass and its sweeping beam.
  xray = &board.AddChild("Xray").Fill({-14, -14, -14, -14});
  xray->blocksInput = false;
  xray->AddChild("Glass").Fill().Add<Image>("event/xray_glass").mode = Image::Mode::Stretch;
  Node& beam = xray->AddChild("Beam", {0, 0}, {rect.x + 28, 40});
  beam.Add<Image>("event/xray_beam").mode = Image::Mode::Stretch;
  Kit::AddPicture(*xray, "Badge", "event/xray_badge", {rect.x / 2 - 40, rect.y / 2 - 40}, {110, 110});
  xray->Add<Animator>("event_xray");
  xray->Hide();
  return board;
}

}  // namespace

UIEventSurgeryPanelView BuildEventSurgeryPanelView(Node& root) {
  Kit::AddBackdrop(root, Color::Hex(0x3A2C6E));
  Kit::AddRibbon(root, "Title", Tone::Coral, {0, kTitleY}, 760, "EventBoard/Title");
  Node& season = Kit::AddPlate(root, "Season", Kit::Surface::Shade, {0, kSeasonY}, {960, 70}).node();
  Text& seasonDate = Kit::AddLabel(season, "Dates", kSeason, {}, {930, 60});

  // The germ strip: a magnifier, then one jar for each germ hidden in the board.
  Node& stripBack = Kit::AddPlate(root, "StripBack", Kit::Surface::Night, {kBoardX, kStripY},
                                  {UIEventSurgeryPanel::kDefaultMaxRect.x + 2 * kFrame, kStripHeight})
                        .node();
  Node& strip = stripBack.AddChild("Strip").Fill();
  strip.Add<Row>(10);
  Kit::AddPicture(strip, "Lens", "event/xray_badge", {}, {84, 84});

  Node* content;
  Node* cover;
  Node* xray;
  Node& board = AddBoard(root, content, cover, xray);

  // Moves: the count in a bar, and the advert that gives more once they are spent.
  Node& moves = root.AddChild("Moves", {kBoardX - 130, kMovesY}, {400, 64});
  Slider& slider = Kit::AddBar(moves, "Bar", Tone::Mint, {0, 0}, {400, 64});
  Image& fill = *slider.node().Find("Inside/Fill")->Get<Image>();
  Kit::AddLabel(slider.node(), "Label", kMovesLabel, {-70, 0}, {230, 52}, "System/Movement_Num");
  Text& count = Kit::AddLabel(slider.node(), "Count", kMoves, {130, 0}, {120, 60});
  Text *movementValue, *movementLimit;
  ThemedButton& movementAds =
      AddAdsButton(root, "MovementAds", Tone::Sky, {kBoardX + 215, kMovesY}, movementValue, movementLimit);

  // The tools, and the X-ray advert beside them.
  std::array<UIEventItemButton*, 3> tools{};
  for (int kind = 0; kind < 3; ++kind) {
    tools[kind] = &root.AddChild(Format("Tool{0}", kind), {kBoardX - 284 + kToolGap * kind, kToolsY})
                       .Add<UIEventItemButton>(kind);
  }
  Text *hintValue, *hintCount;
  ThemedButton& hintAds = AddAdsButton(root, "HintAds", Tone::Violet, {kMapX, kToolsY + 16}, hintValue, hintCount);
  hintValue->SetTerm("EventBoard/Hint");

  // The stage map.
  Node& map = root.AddChild("Map", {kMapX, (kMapTop + kMapBottom) / 2}, {kMapWidth, kMapTop - kMapBottom});
  Kit::AddPicture(map, "Back", "event/map_back", {}, map.size + Vec2{20, 20}).mode = Image::Mode::Stretch;
  Kit::AddList(map, "List", {}, map.size - Vec2{12, 24}, 0);

  ThemedButton& missions =
      Kit::AddButton(root, "Missions", Tone::Mint, {-340, kButtonsY}, kFooterButton, "EventBoard/Missions");
  ThemedButton& rewardInfo =
      Kit::AddButton(root, "RewardInfo", Tone::Sun, {0, kButtonsY}, kFooterButton, "EventBoard/Rewards");
  ThemedButton& help = Kit::AddButton(root, "Help", Tone::Sky, {340, kButtonsY}, kFooterButton, "EventBoard/Help");

  return {seasonDate,     board,          *content, *cover,     *xray, strip, count,    slider,     fill, movementAds,
          *movementValue, *movementLimit, hintAds,  *hintCount, tools, map,   missions, rewardInfo, help};
}

// The tool's picture does its work over the tapped cell: the swab rubs, the tweezers pinch, the laser sweeps.
void BuildToolEffect(Node& effect, int tool) {
  constexpr const char* kPictures[] = {"event/effect_swab", "event/effect_tweezers", "event/effect_laser"};
  Node& tip = effect.AddChild("Tool", {30, 70}, {150, 150});
  tip.Add<Image>(kPictures[tool]);
  for (int spark = 0; spark < 3; ++spark) {
    Kit::AddPicture(effect, Format("Spark{0}", spark), "event/effect_spark",
                    {-30.f + 30 * spark, -20.f + 16 * (spark % 2)}, {44, 44});
  }
  effect.Add<Animator>(UITileMap::kToolEffects[tool].animation);
}

}  // namespace pellido
