#include <gtest/gtest.h>

#include "event/ui_event_map.h"
#include "event/ui_event_mission_cell.h"
#include "event/ui_event_mission_panel.h"
#include "event/ui_event_reward_box_cell.h"
#include "event/ui_event_reward_box_info_panel.h"
#include "event/ui_event_surgery_panel.h"
#include "event/ui_event_tooltip.h"
#include "event/ui_event_tutorial.h"
#include "event/ui_tile_map.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/home/ui_lobby_panel.h"
#include "services/platform.h"
#include "story/scenario_manager.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// A guest of the real game in the lobby of the season that the game server holds, with a bag of tools.
struct BoardGame : Game {
  BoardGame() {
    PlayToTheLobby(*this);
    CloseFirstVisitRewards(*this);
    Settle();
  }

  UIManager& ui() const { return UIManager::getInstance(); }
  GameDataManager& save() const { return GameDataManager::getInstance(); }
  EventSaveData& event() const { return save()._EventSaveData; }
  UIEventSurgeryPanel& board() const { return *ui().GetUIPanel<UIEventSurgeryPanel>(ePanelId::EventSurgery); }
  UITileMap& tiles() const { return board()._TileMap; }
  bool IsOpen(ePanelId id) const { return ui().GetNowPanelId() == id; }

  void Settle(float atLeast = 0.3f) { SettleScreens(*this, atLeast); }

  // From the lobby through the missions screen, reading the help pages when they open by themselves.
  void OpenBoard() {
    Node& entry = ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)->_EventButton.node();
    RunUntil([&] { return CanTap(entry); });
    Tap(entry);
    Settle(0.6f);
    if (IsOpen(ePanelId::EventTutorial)) ReadHelpPages();
    Tap("EventMission/ToBoard");
    Settle(0.6f);
    ASSERT_TRUE(IsOpen(ePanelId::EventSurgery));
  }

  void ReadHelpPages() {
    for (int page = 1; page < UIEventTutorial::kPageCount; ++page) {
      Tap(Format("EventTutorial/Window/Body/Page{0}/Next", page));
      Settle();
    }
    Tap(Format("EventTutorial/Window/Body/Page{0}/Done", UIEventTutorial::kPageCount));
    Settle();
  }

  Node& Cell(int x, int y) const { return tiles()._TileMap.at(x).at(y)->node(); }
  void SelectTool(int kind) { Tap(Format("EventSurgery/Tool{0}", kind)); }

  // Taps the cell, waits out the tool's effect and closes the prizes it paid.
  void Dig(int x, int y) {
    Tap(Cell(x, y));
    RunUntil([this] { return !tiles()._IsSequenceItemEffect(); });
    Settle();
    while (CanTap("Reward/Confirm")) {
      Tap("Reward/Confirm");
      Settle();
    }
  }

  // Digs the next cell over a germ still hidden, as a player who knows where they are; a germ already bare is
  // collected by any tap that digs. False when the board has nothing left to dig.
  bool DigNextGermCell() {
    for (const EventEnemyPosition& enemy : event().SurgeryEnemy) {
      if (enemy.IsColleted) continue;
      for (int dx = 0; dx < int(enemy.Size.x); ++dx) {
        for (int dy = 0; dy < int(enemy.Size.y); ++dy) {
          const int x = int(enemy.Position.x) + dx, y = int(enemy.Position.y) + dy;
          if (EventSurgeryMethod::GetPositionDepth(x, y) > enemy.Depth) return Dig(x, y), true;
        }
      }
    }
    for (int x = 0; x < EventSurgeryMethod::GetTileMapWidth(); ++x) {
      for (int y = 0; y < EventSurgeryMethod::GetTileMapHeight(); ++y) {
        if (EventSurgeryMethod::GetPositionDepth(x, y) > 0) return Dig(x, y), true;
      }
    }
    return false;
  }

  // The house advert plays out, then the player collects.
  void WatchAdvert() {
    RunUntil(
        [this] { return IsShown("Advert/Close") && TextOf("Advert/Close/Face/Label") == Tr("Service/Advert_Collect"); },
        60);
    Tap("Advert/Close");
    Settle();
  }

  int Gold() const { return save().GetElement(eItem::Gold); }

  // From here on the analytics events are kept for the test to read.
  const fakes::GameAnalytics& WatchAnalytics() {
    analytics_ = std::make_shared<fakes::GameAnalytics>();
    services::Platform().gameAnalytics = analytics_;
    return *analytics_;
  }

 private:
  std::shared_ptr<fakes::GameAnalytics> analytics_;
};

TEST(EventScreensTest, AStageIsClearedByTapsAndTheNextOneSurvivesASuddenRestart) {
  BoardGame game;
  game.event().AddItemAmount(1, 30);
  game.OpenBoard();
  const int stage = game.event().CurrentEventStage;
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  ASSERT_EQ(static_cast<int>(game.tiles()._TileMap.size()), width);
  EXPECT_EQ(game.board()._TileMapTransform.size.x,
            float(width * UIEventSurgeryPanel::CellSize(UIEventSurgeryPanel::kDefaultMaxRect, width, height)));

  // The tweezers dig two layers off the tapped cell: each tap costs one move and one tool.
  game.SelectTool(1);
  EXPECT_EQ(game.tiles()._ItemButtonSelect, 1);
  const int tools = game.event().GetItemAmount(1), gold = game.Gold();
  while (game.event().CurrentEventStage == stage && !EventSurgeryMethod::IsAllCollected()) {
    const int moves = game.event().CurrentEventMovement;
    ASSERT_TRUE(game.DigNextGermCell());
    if (game.event().CurrentEventStage == stage) ASSERT_EQ(game.event().CurrentEventMovement, moves + 1);
  }
  // The last germ's prizes first, then the drape over the next board.
  game.RunUntil([&] { return game.event().CurrentEventStage == stage + 1 && game.board().isCreateTileMap(); }, 10);
  game.Settle();
  EXPECT_LT(game.event().GetItemAmount(1), tools);
  EXPECT_EQ(game.event().CurrentEventMovement, 0);
  EXPECT_FALSE(game.board()._TileMapCover.IsShownSelf());
  EXPECT_TRUE(game.board()._Map._Map.at(stage + 1)->_IconImage.node().IsShownSelf() == false);
  const int paidGold = game.Gold();
  const std::vector<EventTileMapDepth> board = game.event().SurgeryTileMap;

  // Nothing saves in between: the stage change itself keeps the next board and the prizes already paid.
  game.KillAndRelaunch();
  game.RunUntil([] { return ScenarioManager::FindInstance() && ScenarioManager::FindInstance()->_IsInitialize; }, 60);
  EXPECT_EQ(game.event().CurrentEventStage, stage + 1);
  EXPECT_EQ(game.Gold(), paidGold);
  EXPECT_GE(paidGold, gold);
  ASSERT_EQ(game.event().SurgeryTileMap.size(), board.size());
  for (size_t x = 0; x < board.size(); ++x) EXPECT_EQ(game.event().SurgeryTileMap[x].Depth, board[x].Depth);
}

TEST(EventScreensTest, CellsAreSquareWholePixelsThatFitTheBoardsRectangle) {
  struct Case {
    int width, height, cell;
  };
  for (const Case& c : {Case{7, 7, 87}, Case{5, 5, 122}, Case{7, 6, 92}, Case{6, 7, 87}, Case{0, 5, 0}}) {
    const int cell = UIEventSurgeryPanel::CellSize(UIEventSurgeryPanel::kDefaultMaxRect, c.width, c.height);
    EXPECT_EQ(cell, c.cell) << c.width << "x" << c.height;
    EXPECT_LE(c.width * cell, UIEventSurgeryPanel::kDefaultMaxRect.x);
    EXPECT_LE(c.height * cell, UIEventSurgeryPanel::kDefaultMaxRect.y);
  }
}

// Each cell is drawn from the saved board: edges where the neighbour differs, the frame around deep cells, the
// layer pictures, and a germ of the last layer in front of the cells dug free; the strip keeps one jar per germ.
TEST(EventScreensTest, EveryCellIsDrawnFromItsDepthAndTheStripHasAJarPerGerm) {
  BoardGame game;
  game.OpenBoard();
  UIEventSurgeryPanel& board = game.board();
  ASSERT_EQ(EventSurgeryMethod::GetTileMapWidth(), 5);
  ASSERT_EQ(EventSurgeryMethod::GetTileMapHeight(), 5);
  const std::vector<std::string> rows = {"00122", "00122", "11122", "33345", "33345"};
  EventSaveData& event = game.event();
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) event.SurgeryTileMap[x].Depth[y] = rows[y][x] - '0';
  }
  event.SurgeryEnemy = {EventEnemyPosition(1001, 1, 1, 1, 0, 0), EventEnemyPosition(1001, 1, 1, 1, 0, 2),
                        EventEnemyPosition(2001, 0, 1, 1, 1, 0)};
  event.SurgeryEnemy[2].Collect();
  board.RefreshTileMap();
  board.RefreshRewardBox();

  const Sprite* germ = GetSprite("event/enemy1001_0");
  struct Case {
    int x, y;
    const Sprite *back, *middle, *front;
  };
  const Case cases[] = {
      {0, 0, board._Depth_0_Sprite[0], nullptr, germ},     // edges left and up; the last layer's germ in front
      {1, 0, board._Depth_0_Sprite[2], nullptr, nullptr},  // a collected germ is gone
      {1, 1, board._Depth_0_Sprite[8], nullptr, nullptr},  // edges down and right
      {0, 2, board._Depth_1_Sprite[9], germ, nullptr},     // the germ lies in its own layer
      {1, 2, board._Depth_1_Sprite[15], nullptr, nullptr},
      {4, 0, board._Depth_2_Sprite[2], nullptr, nullptr},
      {3, 0, board._Depth_2_Sprite[1], nullptr, nullptr},
      {4, 2, board._Depth_2_Sprite[4], nullptr, nullptr},
      {0, 3, board._Depth_2_Sprite[3], board._Depth_3_Sprite, nullptr},
      {3, 3, board._Depth_2_Sprite[8], board._Depth_4_Sprite, nullptr},
      {0, 4, board._Depth_2_Sprite[5], board._Depth_3_Sprite, nullptr},
      {2, 4, board._Depth_2_Sprite[6], board._Depth_3_Sprite, nullptr},
      {4, 4, board._Depth_2_Sprite[7], board._Depth_5_Sprite, nullptr},
  };
  for (const Case& c : cases) {
    const UITile& tile = *game.tiles()._TileMap.at(c.x).at(c.y);
    EXPECT_EQ(tile._BackImage.sprite, c.back) << c.x << "," << c.y;
    EXPECT_EQ(tile._MiddleImage.sprite, c.middle) << c.x << "," << c.y;
    EXPECT_EQ(tile._FrontImage.sprite, c.front) << c.x << "," << c.y;
  }

  // One jar per germ; only the collected one shows its face, by its kind.
  Node& strip = board._RewardBoxParent;
  const auto jar = [&](int i) -> UIEventRewardBoxCell& { return *strip.Child(i + 1).Get<UIEventRewardBoxCell>(); };
  ASSERT_GE(strip.ChildCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(jar(i).node().IsShownSelf()) << i;
  EXPECT_FALSE(jar(0)._EnemyIcon.node().IsShownSelf());
  EXPECT_TRUE(jar(2)._EnemyIcon.node().IsShownSelf());
  EXPECT_EQ(jar(2)._EnemyIcon.sprite, GetSprite("event/reward_box_germ_2"));
  // A board with fewer germs leaves the other jars hidden.
  event.SurgeryEnemy.resize(1);
  board.RefreshRewardBox();
  EXPECT_TRUE(jar(0).node().IsShownSelf());
  for (int i = 1; i < strip.ChildCount() - 1; ++i) EXPECT_FALSE(jar(i).node().IsShownSelf()) << i;
}

TEST(EventScreensTest, TapsAreRefusedWithTheirReasonAndASpentOrBlindTapCostsNothing) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  // A board of one dug row over a single germ, so every answer can be seen.
  const int width = EventSurgeryMethod::GetTileMapWidth(), height = EventSurgeryMethod::GetTileMapHeight();
  for (auto& column : event.SurgeryTileMap) std::ranges::fill(column.Depth, 2);
  for (int x = 0; x < width; ++x) event.SurgeryTileMap[x].Depth[0] = 0;
  game.board().Refresh(false);

  // No swab at all: the shortage, whatever else holds.
  event.ItemAmount.assign(3, 0);
  event.CurrentEventMovement = EventSurgeryMethod::GetStageMovement();
  ASSERT_EQ(game.tiles()._ItemButtonSelect, 0);
  game.Tap(game.Cell(1, 1));
  EXPECT_TRUE(game.Sees(Tr("System/Popup_Item_NotEnough")));
  game.Settle(2.5f);

  // Tools but no move left.
  event.AddItemAmount(0, 2);
  game.Tap(game.Cell(1, 1));
  EXPECT_TRUE(game.Sees(Tr("System/Error_NoAction")));
  game.Settle(2.5f);

  // A tap on a dug cell digs nothing and spends nothing.
  event.CurrentEventMovement = 0;
  game.Tap(game.Cell(1, 0));
  EXPECT_EQ(event.CurrentEventMovement, 0);
  EXPECT_EQ(event.GetItemAmount(0), 2);

  // A tap during the effect of the one before is let go by.
  game.Tap(game.Cell(1, 1));
  ASSERT_TRUE(game.tiles()._IsSequenceItemEffect());
  game.Tap(game.Cell(2, 1));
  EXPECT_EQ(event.CurrentEventMovement, 1);
  EXPECT_EQ(EventSurgeryMethod::GetPositionDepth(2, 1), 2);
  EXPECT_EQ(EventSurgeryMethod::GetPositionDepth(1, 1), 1);
  EXPECT_EQ(game.sounds().back(), "event_scalpel");
  (void)height;
}

// Each tool's effect plays its sound over the tapped cell, drawn to the cell's size, and holds taps for a third of
// its time.
TEST(EventScreensTest, EachToolsEffectHoldsTapsForAThirdOfItsTime) {
  BoardGame game;
  for (int kind = 0; kind < 3; ++kind) game.event().AddItemAmount(kind, 5);
  game.OpenBoard();
  EventSaveData& event = game.event();
  const std::vector<int> tools = {event.GetItemAmount(0), event.GetItemAmount(1), event.GetItemAmount(2)};
  for (auto& column : event.SurgeryTileMap) std::ranges::fill(column.Depth, 5);
  game.board().Refresh(false);
  const float cell = game.Cell(1, 1).size.x;
  const fakes::GameAnalytics& analytics = game.WatchAnalytics();
  const struct {
    int tool;
    const char* sound;
    float hold;
  } cases[] = {{0, "event_scalpel", 0.5557f}, {1, "event_syrign", 0.5f}, {2, "event_scissors", 0.4167f}};
  for (const auto& each : cases) {
    game.SelectTool(each.tool);
    game.Tap(game.Cell(1, 1));
    ASSERT_TRUE(game.tiles()._IsSequenceItemEffect()) << "tool " << each.tool;
    EXPECT_EQ(game.sounds().back(), each.sound);
    const Node* effect = game.board()._TileMapTransform.Find("ItemEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->scale.x, cell / 100);
    EXPECT_EQ(effect->position, game.board()._TileMapContent.position + game.Cell(1, 1).position);
    game.RunFor(each.hold - 0.06f);
    EXPECT_TRUE(game.tiles()._IsSequenceItemEffect()) << "tool " << each.tool;
    game.RunFor(0.1f);
    EXPECT_FALSE(game.tiles()._IsSequenceItemEffect()) << "tool " << each.tool;
    EXPECT_EQ(game.board()._TileMapTransform.Find("ItemEffect"), nullptr);
  }
  EXPECT_EQ(event.CurrentEventMovement, 3);
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(event.GetItemAmount(kind), tools[kind] - 1);
    EXPECT_TRUE(analytics.Has(Format("Event:Surgery:UseEventUseItem:{0}", kind)));
  }
}

// A stage whose moves and movement adverts ran out while the player was away moves on when the board shows again,
// without a word; on the season's last stage the end is told, but only once its prizes are put away.
TEST(EventScreensTest, ASpentStageMovesOnByItselfAndTheLastOneSaysSoAfterItsPrizes) {
  BoardGame game;
  game.event().AddItemAmount(0, 5);
  game.OpenBoard();
  EventSaveData& event = game.event();
  const EventSugeryConfig& config = DataManager::getInstance()._EventSugeryConfigData;
  const int stage = event.CurrentEventStage;
  const fakes::GameAnalytics& analytics = game.WatchAnalytics();
  game.Tap("EventSurgery/Missions");
  game.Settle();
  event.CurrentEventMovement = EventSurgeryMethod::GetStageMovement();
  event.MovementAdsCount = config.MovementAdsStageLimit;
  game.Tap("EventMission/ToBoard");
  game.RunUntil([&] { return event.CurrentEventStage == stage + 1 && game.board().isCreateTileMap(); }, 10);
  EXPECT_TRUE(analytics.Has(Format("Event:Surgery:Clear:{0}", stage)));
  EXPECT_FALSE(game.Sees(Tr("System/Try_Again_Event")));
  EXPECT_EQ(event.CurrentEventMovement, 0);
  game.Settle();

  // The last stage, on its last move with no advert left: the move frees one of two germs.
  int last = stage;
  while (DataManager::getInstance()._DicEventSurgeryData.Contains(last + 1)) ++last;
  event.ResetTileMap(last);
  game.board().ResetTileMap();
  game.board().Refresh(false);
  for (auto& column : event.SurgeryTileMap) std::ranges::fill(column.Depth, 1);
  event.SurgeryEnemy = {EventEnemyPosition(1001, 0, 1, 1, 0, 0), EventEnemyPosition(1001, 0, 1, 1, 3, 3)};
  event.CurrentEventMovement = EventSurgeryMethod::GetStageMovement() - 1;
  event.MovementAdsCount = config.MovementAdsStageLimit;
  game.board().Refresh(false);
  game.Tap(game.Cell(0, 0));
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::Reward));
  EXPECT_FALSE(game.Sees(Tr("System/Finish_Event")));
  game.Tap("Reward/Confirm");
  game.RunFor(0.2f);
  EXPECT_TRUE(game.Sees(Tr("System/Finish_Event")));
  EXPECT_EQ(event.CurrentEventStage, last);
}

// The X-ray's marks take their level's colour; new ones blink twice and end lit, redrawn ones are lit at once.
TEST(EventScreensTest, XrayMarksTakeTheirLevelsColourAndBlinkTwiceWhenNew) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  for (auto& column : event.SurgeryTileMap) std::ranges::fill(column.HintLevel, 0);
  event.SurgeryTileMap[0].HintLevel[0] = 1;
  event.SurgeryTileMap[1].HintLevel[0] = 2;
  game.board().RefreshHintLevel(true);
  const UITile& weak = *game.tiles()._TileMap[0][0];
  const UITile& strong = *game.tiles()._TileMap[1][0];
  EXPECT_FALSE(game.tiles()._TileMap[2][2]->_HintImage.node().IsShownSelf());
  ASSERT_TRUE(weak._HintImage.node().IsShownSelf());
  ASSERT_TRUE(strong._HintImage.node().IsShownSelf());
  const auto bytes = [](const Image& image) {
    const Color color = image.color;
    return std::array{RoundToInt(color.r * 255), RoundToInt(color.g * 255), RoundToInt(color.b * 255)};
  };
  EXPECT_EQ(bytes(weak._HintImage), (std::array{230, 255, 168}));
  EXPECT_EQ(bytes(strong._HintImage), (std::array{124, 236, 62}));

  const Node& mark = strong._HintImage.node();
  EXPECT_NEAR(mark.alpha, 0, 0.01f);
  for (int step = 1; step <= 5; ++step) {
    game.RunFor(UITile::kBlinkStep);
    EXPECT_NEAR(mark.alpha, step % 2 == 1 ? UITile::kHintAlpha : 0.f, 0.12f) << "step " << step;
  }
  game.RunFor(1);
  EXPECT_FLOAT_EQ(mark.alpha, UITile::kHintAlpha);

  event.SurgeryTileMap[1].HintLevel[0] = 1;
  game.board().RefreshHintLevel(false);
  EXPECT_FLOAT_EQ(mark.alpha, UITile::kHintAlpha);
  EXPECT_EQ(bytes(strong._HintImage), (std::array{230, 255, 168}));
}

TEST(EventScreensTest, AHeldCellPreviewsTheToolAndItsReleaseDigsNothing) {
  BoardGame game;
  game.event().AddItemAmount(2, 1);
  game.OpenBoard();
  game.SelectTool(2);
  const Vec2 centre = game.Cell(1, 1).WorldPosition();
  const int moves = game.event().CurrentEventMovement;
  game.Press(centre);
  game.RunFor(UILongButton::LONGCLICK_TIME + 0.1f);
  int lit = 0;
  for (auto& column : game.tiles()._TileMap) {
    for (UITile* tile : column) lit += tile->_PressImage.node().IsShownSelf() ? 1 : 0;
  }
  EXPECT_EQ(lit, 9);
  game.Release();
  game.Step();
  for (auto& column : game.tiles()._TileMap) {
    for (UITile* tile : column) EXPECT_FALSE(tile->_PressImage.node().IsShownSelf());
  }
  EXPECT_EQ(game.event().CurrentEventMovement, moves);

  // A held tool button names its tool and leaves the selection alone.
  game.Press(game.Find("EventSurgery/Tool1").WorldPosition());
  game.RunFor(UILongButton::LONGCLICK_TIME + 0.1f);
  game.Release();
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::Tooltip));
  EXPECT_TRUE(game.Sees(Tr("Item/EventUseItem_1")));
  EXPECT_EQ(game.tiles()._ItemButtonSelect, 2);
}

// Leaving in the middle of a dig's effect, of the drape and of the X-ray leaves a board that takes taps, a Back key
// that works, and the hint that was paid for.
TEST(EventScreensTest, LeavingMidEffectThenReturningLeavesTheBoardUsable) {
  BoardGame game;
  game.event().AddItemAmount(0, 20);
  game.OpenBoard();
  EventSaveData& event = game.event();
  for (auto& column : event.SurgeryTileMap) std::ranges::fill(column.Depth, 3);
  game.board().Refresh(false);

  // Mid-effect: Back is refused, so the player leaves by the missions button.
  game.Tap(game.Cell(0, 0));
  ASSERT_TRUE(game.tiles()._IsSequenceItemEffect());
  game.Back();
  EXPECT_TRUE(game.IsOpen(ePanelId::EventSurgery));
  game.Tap("EventSurgery/Missions");
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::EventMission));
  EXPECT_FALSE(game.tiles()._IsSequenceItemEffect());
  game.Tap("EventMission/ToBoard");
  game.Settle(0.6f);
  const int moves = event.CurrentEventMovement;
  game.Tap(game.Cell(1, 0));
  EXPECT_EQ(event.CurrentEventMovement, moves + 1);
  game.RunUntil([&] { return !game.tiles()._IsSequenceItemEffect(); });

  // Mid-drape: a chosen next stage is on its way when the player leaves.
  event.ResetTileMap(event.CurrentEventStage);
  game.board().ResetTileMap();
  game.board().Refresh(true);
  game.RunFor(0.3f);
  ASSERT_TRUE(game.board().isSequenceTileMapCover());
  game.Back();
  EXPECT_TRUE(game.IsOpen(ePanelId::EventSurgery));
  game.Tap("EventSurgery/Missions");
  game.Settle();
  EXPECT_FALSE(game.board().isSequenceTileMapCover());
  game.Tap("EventMission/ToBoard");
  game.Settle(0.6f);
  EXPECT_TRUE(game.board().isCreateTileMap());
  EXPECT_FALSE(game.board()._TileMapCover.IsShownSelf());
  EXPECT_TRUE(game.board()._TileMapContent.IsShownSelf());
  EXPECT_EQ(static_cast<int>(game.tiles()._TileMap.size()), EventSurgeryMethod::GetTileMapWidth());

  // Mid-X-ray: the hint advert is watched, and the player leaves before the scan is done.
  game.Tap("EventSurgery/HintAds");
  game.WatchAdvert();
  ASSERT_TRUE(game.board().isSequenceHint());
  game.Tap("EventSurgery/Missions");
  game.Settle();
  EXPECT_TRUE(EventSurgeryMethod::IsAlreadyUseHint());
  game.Tap("EventMission/ToBoard");
  game.Settle(0.6f);
  EXPECT_FALSE(game.board()._Xray.IsShownSelf());
  EXPECT_TRUE(game.board()._TileMapTransform.interactable);

  // Back now leads to the lobby.
  game.Back();
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::Lobby));
}

TEST(EventScreensTest, MovementAdvertsGiveMovesOnlyWhenSpentAndTheHintOncePerBoard) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  const int moves = EventSurgeryMethod::GetStageMovement();

  const int limit = DataManager::getInstance()._EventSugeryConfigData.MovementAdsStageLimit;
  ASSERT_GE(limit, 2);
  EXPECT_EQ(game.board()._MovementAdsButtonLimit.text(), Tr("System/Stage_Limit", limit, limit));
  EXPECT_FALSE(game.board()._MovementAdsButtonEffect.grey);
  game.Tap("EventSurgery/MovementAds");
  EXPECT_TRUE(game.Sees(Tr("System/Error_Movement")));
  game.Settle(2.5f);

  event.CurrentEventMovement = moves;
  game.Tap("EventSurgery/MovementAds");
  game.WatchAdvert();
  EXPECT_EQ(event.MovementAdsCount, 1);
  EXPECT_EQ(game.board()._MovementCountText.text(), Format("{0}", EventSurgeryMethod::CurrentStage().AdsMovement));
  // Its delay now runs: the button counts down in "mm:ss" and looks unavailable.
  game.Step();
  EXPECT_EQ(game.board()._MovementAdsButtonLimit.text().size(), 5u);
  EXPECT_TRUE(game.board()._MovementAdsButtonEffect.grey);

  // The bar turns to its warning look at five moves.
  event.CurrentEventMovement = moves - 6;
  game.board().RefreshMovement();
  EXPECT_EQ(game.board()._MovementSliderFillImage.sprite, GetSprite("ui/bar_mint"));
  event.CurrentEventMovement = moves - 5;
  game.board().RefreshMovement();
  EXPECT_EQ(game.board()._MovementSliderFillImage.sprite, GetSprite("ui/bar_coral"));

  // The X-ray holds nothing still: the board digs while it scans.
  game.Tap("EventSurgery/HintAds");
  game.WatchAdvert();
  ASSERT_TRUE(game.board().isSequenceHint());
  const int used = event.CurrentEventMovement;
  ASSERT_TRUE(game.DigNextGermCell());
  EXPECT_EQ(event.CurrentEventMovement, used + 1);
  game.RunUntil([&] { return !game.board().isSequenceHint(); }, 10);
  EXPECT_EQ(event.HintAdsCount, 1);
  // Once its delay is over the daily limit allows another, but not on this board.
  game.clock().Advance(TimeSpan::FromMinutes(DataManager::getInstance()._EventSugeryConfigData.HintAdsDelayTimer + 1));
  game.Step();
  game.Tap("EventSurgery/HintAds");
  EXPECT_TRUE(game.Sees(Tr("System/Error_Once")));
}

// The film picture on the event screens is always the lobby's advert mark, never a plain picture beside a label.
TEST(EventScreensTest, EveryAdvertButtonOfTheEventScreensWearsTheAdvertMark) {
  BoardGame game;
  game.OpenBoard();
  game.event().AddItemAmount(0, -game.event().GetItemAmount(0));
  game.tiles().RefreshButtons();
  game.Step();
  ASSERT_TRUE(game.tiles()._ItemButtons[0]._Button->_AdsObject.IsShownSelf());
  const auto marks = [&](ePanelId id) {
    int found = 0;
    for (const Image* image : game.ui().GetUIPanel<UIPanel>(id)->node().GetAll<Image>()) {
      if (image->sprite != GetSprite("icon/ad")) continue;
      const UIAdsIcon* mark = image->node().GetInParents<UIAdsIcon>();
      EXPECT_TRUE(mark && &mark->_AdIconObject == &image->node()) << image->node().Path();
      if (!image->node().IsShown()) continue;
      if (mark) EXPECT_FALSE(mark->_FreeTextObject.IsShownSelf()) << image->node().Path();
      ++found;
    }
    return found;
  };
  EXPECT_EQ(marks(ePanelId::EventSurgery), 3);  // the moves, the X-ray and the empty swab
  game.Tap("EventSurgery/Missions");
  game.Settle(0.6f);
  ASSERT_TRUE(game.IsOpen(ePanelId::EventMission));
  marks(ePanelId::EventMission);
}

TEST(EventScreensTest, TheStageMapRefusesPassedStagesShowsBoardSizesAndAsksBeforeLeavingABoard) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  UIEventMap& map = game.board()._Map;
  const int first = event.CurrentEventStage;
  ASSERT_TRUE(map._Map.contains(first + 2));

  // The next stage before any dig: not yet.
  game.Tap(map._Map.at(first + 1)->_Button.node());
  EXPECT_TRUE(game.Sees(Tr("System/Error_Nextstage")));
  game.Settle(2.5f);

  // A later one shows its size.
  game.Tap(map._Map.at(first + 2)->_Button.node());
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::EventTooltip));
  const EventSurgeryData& later = DataManager::getInstance()._DicEventSurgeryData.At(first + 2);
  EXPECT_EQ(game.TextOf("EventTooltip/Content/Text"), Format("{0}×{1}", later.Depth_Width, later.Depth_Height));
  game.Back();
  game.Settle();

  // After a dig, leaving a board with germs left asks first; cancelling changes nothing.
  event.CurrentEventMovement = 1;
  game.Tap(map._Map.at(first + 1)->_Button.node());
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::Confirm));
  EXPECT_TRUE(game.Sees(Tr("System/Notice_Event_Exp_01")));
  game.Tap("Confirm/Window/Cancel");
  game.Settle();
  EXPECT_EQ(event.CurrentEventStage, first);
  game.Tap(map._Map.at(first + 1)->_Button.node());
  game.Settle();
  game.Tap("Confirm/Window/Confirm");
  game.RunUntil([&] { return game.board().isCreateTileMap() && !game.board().isSequenceTileMapCover(); }, 10);
  EXPECT_EQ(event.CurrentEventStage, first + 1);

  // The stage left behind is passed now.
  game.Settle();
  game.Tap(game.board()._Map._Map.at(first)->_Button.node());
  EXPECT_TRUE(game.Sees(Tr("System/No_Return")));
}

// The list runs down the season's stages with a separator before each later day, greys what is passed and puts
// Pellido on the current stage; it scrolls to that stage within its bounds.
TEST(EventScreensTest, TheStageMapListsTheSeasonByDayAndStandsPellidoOnTheCurrentStage) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  UIEventMap& map = game.board()._Map;
  std::vector<const EventSurgeryData*> rows;
  for (const auto& [index, row] : DataManager::getInstance()._DicEventSurgeryData) {
    if (index / 1000 == event.CurrentEventSeason) rows.push_back(&row);
  }
  ASSERT_GE(rows.size(), 3u);
  event.CurrentEventStage = rows[1]->Index;
  map.Refresh();

  std::vector<Node*> children = map._MapParent.Children();
  size_t at = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const EventSurgeryData& row = *rows[i];
    if (i > 0 && row.UnlockDay != rows[i - 1]->UnlockDay) {
      ASSERT_LT(at, children.size());
      const UIEventMapUnlockCell* day = children[at++]->Get<UIEventMapUnlockCell>();
      ASSERT_TRUE(day) << row.Index;
      EXPECT_EQ(day->_UnlockDayText.text(), Format("Day {0}", row.UnlockDay + 1));
    }
    ASSERT_LT(at, children.size());
    const UIEventMapCell* cell = children[at++]->Get<UIEventMapCell>();
    ASSERT_TRUE(cell) << row.Index;
    EXPECT_EQ(cell->_Index, row.Index);
    EXPECT_EQ(cell->_IndexText.text(), Format("{0}-{1}", row.UnlockDay + 1, row.Level));
    EXPECT_EQ(cell->_Connect.IsShownSelf(), i + 1 < rows.size());
    const bool passed = i == 0, current = i == 1;
    EXPECT_EQ(cell->_GradientImage.node().IsShownSelf(), !passed) << row.Index;
    EXPECT_EQ(cell->_IconImage.grey, passed) << row.Index;
    EXPECT_EQ(cell->_IconImage.node().IsShownSelf(), !current) << row.Index;
    if (passed) EXPECT_EQ(cell->_PlateImage.sprite, map._MapPlateSprite[0]);
    if (!passed) EXPECT_NE(cell->_PlateImage.sprite, map._MapPlateSprite[0]) << row.Index;
  }
  EXPECT_EQ(at, children.size());
  EXPECT_EQ(map._Pellido.parent(), &map._Map.at(rows[1]->Index)->node());
  EXPECT_TRUE(map._Pellido.IsShownSelf());

  // At the first stage the list stays at its start; at the last stage it stops at its end.
  event.CurrentEventStage = rows.front()->Index;
  map.Refresh();
  EXPECT_EQ(map.ScrollTarget(), 0);
  event.CurrentEventStage = rows.back()->Index;
  map.Refresh();
  EXPECT_GT(map._MapScroll.MaxOffset(), 0);
  EXPECT_EQ(map.ScrollTarget(), map._MapScroll.MaxOffset());
}

TEST(EventScreensTest, HelpPagesTurnWithBackUntilReadAndTheirSamplesPayNothing) {
  BoardGame game;
  Node& entry = game.ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)->_EventButton.node();
  game.RunUntil([&] { return game.CanTap(entry); });
  game.Tap(entry);
  game.Settle(0.6f);
  ASSERT_TRUE(game.IsOpen(ePanelId::EventTutorial));
  auto& help = *game.ui().GetUIPanel<UIEventTutorial>(ePanelId::EventTutorial);

  // The complete sample's claim button is under a cover that swallows the finger.
  const int gems = game.save().GetElement(eItem::Gem), gold = game.Gold();
  help.SetActivePanel(UIEventTutorial::kPageCount - 1, false);
  game.event().IsActiveTutorial = false;
  help.SetActivePanel(0, false);
  for (int page = 1; page < UIEventTutorial::kPageCount; ++page) {
    EXPECT_FALSE(game.event().IsActiveTutorial);
    game.Back();
    game.Settle(UIManager::kBackKeyRest);
    EXPECT_EQ(help._SelectCanvas, page);
  }
  EXPECT_TRUE(game.event().IsActiveTutorial);
  EXPECT_FALSE(game.CanTap(help._MissionCells[0]->_AchieveButton.node()));
  game.TapAt(help._MissionCells[0]->_AchieveButton.node().WorldPosition());
  game.Settle();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems);
  EXPECT_EQ(game.Gold(), gold);
  EXPECT_TRUE(game.IsOpen(ePanelId::EventTutorial));
  game.Settle(UIManager::kBackKeyRest);
  game.Back();
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::EventMission));
}

TEST(EventScreensTest, TheEmptyScalpelButtonPlaysItsAdvertThenCountsDownItsDelay) {
  BoardGame game;
  game.OpenBoard();
  EventSaveData& event = game.event();
  const EventSugeryConfig& config = DataManager::getInstance()._EventSugeryConfigData;
  event.AddItemAmount(0, -event.GetItemAmount(0));
  game.tiles().RefreshButtons();
  UIEventItemButton& scalpel = *game.tiles()._ItemButtons[0]._Button;
  game.Step();
  EXPECT_EQ(scalpel._AmountText.text(), Format("{0}/{0}", config.ItemAdsDailyLimit));
  EXPECT_TRUE(scalpel._AdsObject.IsShownSelf());

  game.SelectTool(0);
  game.WatchAdvert();
  ASSERT_TRUE(game.IsOpen(ePanelId::Reward));
  game.Tap("Reward/Confirm");
  game.Settle();
  EXPECT_EQ(event.GetItemAmount(0), config.ItemAdsAddCount);
  EXPECT_EQ(event.GetItemAdsCount(0), 1);
  EXPECT_EQ(scalpel._AdsAmountText.text(), Format("+{0}", config.ItemAdsAddCount));

  // Spent again within the delay: a tap selects it, plays nothing, and the button counts down.
  event.AddItemAmount(0, -event.GetItemAmount(0));
  game.SelectTool(1);
  game.SelectTool(0);
  game.Step();
  EXPECT_EQ(game.tiles()._ItemButtonSelect, 0);
  EXPECT_FALSE(game.IsShown("Advert/Close"));
  EXPECT_TRUE(scalpel.IsEffectActive());
  const std::string countdown = scalpel._AmountText.text();  // "mm:ss"
  ASSERT_EQ(countdown.size(), 5u);
  EXPECT_EQ(countdown[2], ':');
  EXPECT_LE(std::stoi(countdown.substr(0, 2)), config.ItemAdsDelayTimer);
  EXPECT_GE(std::stoi(countdown.substr(0, 2)), config.ItemAdsDelayTimer - 1);
}

TEST(EventScreensTest, ThePrizeListCountsWhatIsLeftAndTheStageTooltipDrawsTheBoardSize) {
  BoardGame game;
  game.OpenBoard();
  const std::vector<const EventSurgeryRewardData*> pool = UIEventRewardBoxInfoPanel::StagePool();
  ASSERT_GE(pool.size(), 2u);
  const EventSurgeryRewardData& spent = *pool[0];
  const EventSurgeryRewardData& drawn = *pool[1];
  ASSERT_GE(drawn.Limit, 2);
  game.event().AddCollectedRewardCount(spent.Index, spent.Limit);
  game.event().AddCollectedRewardCount(drawn.Index, drawn.Limit - 1);
  // A jar of the germ strip opens the list as the prizes button does.
  game.Tap(game.board()._RewardBoxParent.Child(1));
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::EventRewardBoxInfo));
  std::vector<UIEventRewardBoxInfoCell*> cells;
  for (UIEventRewardBoxInfoCell* cell : Scenes().FindAll<UIEventRewardBoxInfoCell>()) {
    if (cell->node().IsShown()) cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), pool.size());
  EXPECT_TRUE(cells[0]->_RewardCollected.IsShownSelf());
  EXPECT_FALSE(cells[0]->_RewardAmountText.node().IsShownSelf());
  EXPECT_FALSE(cells[1]->_RewardCollected.IsShownSelf());
  EXPECT_EQ(cells[1]->_RewardAmountText.text(), Format("({0}/{1})", drawn.Limit - 1, drawn.Limit));
  game.Tap("EventRewardBoxInfo/Window/Close");
  game.Settle();

  // A smaller board after a larger one: the cells left over stay hidden.
  auto& tooltip = *game.ui().GetUIPanel<UIEventTooltip>(ePanelId::EventTooltip);
  const auto shownCells = [&] {
    int shown = 0;
    for (int child = 1; child < tooltip._TileParent.ChildCount(); ++child)
      shown += tooltip._TileParent.Child(child).IsShownSelf() ? 1 : 0;
    return shown;
  };
  tooltip.OpenPanel(7, 6, game.board()._Map._Map.begin()->second->node());
  game.Settle();
  EXPECT_EQ(tooltip._Text.text(), "7×6");
  EXPECT_EQ(shownCells(), 42);
  EXPECT_EQ(tooltip._TileGrid.lineLength, 7);
  EXPECT_FLOAT_EQ(tooltip._TileGrid.cellSize.x, (251.f - 35) / 7);
  game.Back();
  game.Settle(UIManager::kBackKeyRest);
  tooltip.OpenPanel(4, 4, game.board()._Map._Map.begin()->second->node());
  game.Settle();
  EXPECT_EQ(shownCells(), 16);
}

// The season check at midnight finds no season: the board has nothing left to stand on.
TEST(EventScreensTest, ASeasonThatEndsWhileTheBoardIsOpenSendsItToTheLobby) {
  BoardGame game;
  game.OpenBoard();
  game.event().CurrentEventSeason = 0;
  game.Settle(0.6f);
  EXPECT_TRUE(game.IsOpen(ePanelId::Lobby));
}

}  // namespace
}  // namespace pellido
