/*
 * Runs the lobby home frame by frame and checks what a first visit pays and opens, then how
 * floors, chests, story, speech, deals and attendance respond to taps. Tests write the tables and
 * the save inside the callback handed to LobbyStage, and the lobby works from those shared
 * singletons. Tests of the settled home call WaitForFirstVisit before they tap, because pending
 * rewards and attendance screens would otherwise hold the lobby up. Screens opened on the way are
 * closed with ReturnAddedPanel, which lets the next step of the visit go on.
 */
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/home/ui_lobby_deal.h"
#include "lobby/home/ui_lobby_left_buttons.h"
#include "lobby/home/ui_lobby_right_buttons.h"
#include "story/tutorial_manager.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

// Prologue level at which the lobby starts to pay rewards and lets Start work. A test that leaves
// it out gets a lobby that does neither.
constexpr int kPrologueDone = 6;

// Fills only the first reward slot of a row. Just the type and amount of the item are used; the
// grade is fixed at 1 whatever the item says.
DueDateRewardData DueDateRow(int index, std::string os, DateTime start, DateTime end, Item reward) {
  DueDateRewardData row;
  row.Index = index;
  row.OS = std::move(os);
  row.StartDate = start;
  row.EndDate = end;
  row.Type_0 = reward.Type;
  row.Amount_0 = reward.Amount;
  row.Grade_0 = 1;
  return row;
}

// Puts a fresh table in place of the current one, so a test sees no due date rows but its own.
// Rows are keyed by Index, so each needs a different one.
void SetDueDateRows(const std::vector<DueDateRewardData>& rows) {
  auto table = std::make_shared<TableOf<DueDateRewardData>>();
  for (const DueDateRewardData& row : rows) table->Add(row.Index, row);
  DataManager::getInstance()._DicDueDateRewardData = table;
}

void FinishPrologue() { GameDataManager::getInstance()._TutorialData.PrologLevel = kPrologueDone; }

// The row is for this store and inside its dates, so the unfinished prologue is the one thing that
// keeps it from being paid.
TEST(LobbyHomeTest, APlayerStillInThePrologueGetsNothingAndStartStaysInert) {
  Driver driver;
  LobbyStage stage(driver, [] {
    SetDueDateRows({DueDateRow(1, "AOS", kTestStart.AddDays(-1), kTestStart.AddDays(1), Item(eItem::Gem, 100, 0, 1))});
  });
  driver.RunFor(2);
  EXPECT_FALSE(stage.IsOpen(ePanelId::Reward));
  // Each flag marks a finished step of the first visit. All three still being false shows that the
  // visit was held back, not that it ran and found nothing to pay.
  EXPECT_FALSE(stage.lobby.isCollectedDueDateReward || stage.lobby.isOpenFirstAttendance ||
               stage.lobby.isCollectEventItemReturn);
  const int energy = stage.save._SaveData.Ap;
  driver.Tap("Lobby/StartArea/Start");
  driver.RunFor(1);
  EXPECT_FALSE(stage.IsOpen(ePanelId::Ingame));
  EXPECT_EQ(stage.save._SaveData.Ap, energy);
  EXPECT_FALSE(stage.lobby._EventButton.node().IsShownSelf());
}

TEST(LobbyHomeTest, DueDateRewardsArePaidOnceInOneListAndThenStartOpensTheRun) {
  Driver driver;
  const DateTime now = kTestStart;
  LobbyStage stage(driver, [now] {
    FinishPrologue();
    // Row 4 is otherwise payable, so only this entry can keep it out of the payment.
    GameDataManager::getInstance()._CollectedDueDateRewards = {4};
    SetDueDateRows({
        DueDateRow(1, "AOS", now.AddDays(-1), now.AddDays(1), Item(eItem::Gem, 100, 0, 1)),
        DueDateRow(2, "AOS", now.AddDays(-2), now.AddHours(1), Item(eItem::Gem, 50, 0, 1)),
        DueDateRow(3, "AOS", now.AddDays(-9), now.AddDays(-1), Item(eItem::Gold, 999, 0, 1)),  // over
        DueDateRow(4, "AOS", now.AddDays(-1), now.AddDays(1), Item(eItem::Gold, 999, 0, 1)),   // already paid
        DueDateRow(5, "IOS", now.AddDays(-1), now.AddDays(1), Item(eItem::Gold, 999, 0, 1)),   // another store's
        DueDateRow(6, "AOS", now.AddDays(1), now.AddDays(2), Item(eItem::Gold, 999, 0, 1)),    // not yet
    });
  });
  // Read before any frame is run here, so the payment is still to come and shows up as a
  // difference.
  const int gems = stage.save._SaveData.Gem, gold = stage.save._SaveData.Gold;
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::Reward); });
  // Rows 1 and 2 add 100 + 50 gems. The rows that must be skipped pay gold instead, so one paid by
  // mistake would show in the next check.
  EXPECT_EQ(stage.save._SaveData.Gem, gems + 150);
  EXPECT_EQ(stage.save._SaveData.Gold, gold);
  // Paid rows are appended behind what was already collected, in table order.
  EXPECT_EQ(stage.save._CollectedDueDateRewards, (std::vector<int>{4, 1, 2}));
  // The reward is in the save by now, but the step counts as finished only after its list has
  // closed.
  EXPECT_FALSE(stage.lobby.isCollectedDueDateReward);

  // Start does nothing while the list is up, and the run opens once it has gone.
  stage.ui.ReturnAddedPanel();
  stage.WaitForFirstVisit();
  const int energy = stage.save._SaveData.Ap;
  driver.Tap("Lobby/StartArea/Start");
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Ingame));
  EXPECT_EQ(stage.save._SaveData.Ap, energy - DataManager::getInstance()._GlobalConfigData.PlayApCost);
}

TEST(LobbyHomeTest, LeftOverEventToolsTurnIntoGoldOnceTheSeasonIsOver) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    EventSugeryConfig& config = DataManager::getInstance()._EventSugeryConfigData;
    config.ItemReturnGold_0 = 10;
    config.ItemReturnGold_1 = 20;
    config.ItemReturnGold_2 = 30;
    EventSaveData& event = GameDataManager::getInstance()._EventSaveData;
    // Tools 0 and 2 are left over and tool 1 is not, so the refund has to pair each tool with its
    // own price: 3 * 10 + 2 * 30 = 90 gold.
    event.AddItemAmount(0, 3);
    event.AddItemAmount(2, 2);
  });
  const int gold = stage.save._SaveData.Gold;
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::Reward); });
  EXPECT_EQ(stage.save._SaveData.Gold, gold + 3 * 10 + 2 * 30);
  for (int tool = 0; tool < 3; ++tool) EXPECT_EQ(stage.save._EventSaveData.GetItemAmount(tool), 0);
  EXPECT_TRUE(driver.Sees(Tr("System/Event_Item_Return")));
  stage.ui.ReturnAddedPanel();
  stage.WaitForFirstVisit();
}

TEST(LobbyHomeTest, AResumedTutorialHoldsTheAttendanceBack) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    AttendanceData day;
    day.Index = 1;
    day.Status = 1;
    // Type 0 is the daily attendance. It opens here with neither a store nor dates set, unlike the
    // campaigns further down.
    day.Type = 0;
    day.Type_0 = eItem::Gold;
    day.Amount_0 = 100;
    DataManager::getInstance()._DicAttendanceData.Add(day.Index, day);
  });
  // Set before the first frame is run here, so the visit meets the tutorial before it can open the
  // attendance. Clearing the flag later is enough to let it go on, with no other call.
  TutorialManager::getInstance()._IsTutorial = true;
  driver.RunFor(2);
  EXPECT_FALSE(stage.IsOpen(ePanelId::AttendanceRegular));
  TutorialManager::getInstance()._IsTutorial = false;
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::AttendanceRegular); });
  stage.ui.ReturnAddedPanel();
  stage.WaitForFirstVisit();
}

// A saved floor selection with the arrows it should show. At 5 of 5 there is only a way back, at 1
// of 3 only a way forward, and at 3 of 5 both. A selection of 0 with one floor unlocked shows
// neither.
struct ArrowCase {
  int selected, unlocked;
  bool prev, next;
};

TEST(LobbyHomeTest, TheFloorArrowsStayWithinTheUnlockedFloors) {
  for (const ArrowCase& c : {ArrowCase{0, 1, false, false}, ArrowCase{1, 3, false, true}, ArrowCase{5, 5, true, false},
                             ArrowCase{3, 5, true, true}}) {
    // Built anew for each case, so that the arrows come from that case's save and not from a lobby
    // already drawn.
    Driver driver;
    LobbyStage stage(driver, [c] {
      FinishPrologue();
      SaveData& save = GameDataManager::getInstance()._SaveData;
      save.SelectedFloor = c.selected;
      save.UnlockedFloor = c.unlocked;
    });
    stage.WaitForFirstVisit();
    EXPECT_EQ(stage.lobby._PrevFloorButton.node().IsShownSelf(), c.prev) << c.selected << "/" << c.unlocked;
    EXPECT_EQ(stage.lobby._NextFloorButton.node().IsShownSelf(), c.next) << c.selected << "/" << c.unlocked;
  }
}

TEST(LobbyHomeTest, TheArrowsStepTheSelectedFloorAndItsTitle) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    GameDataManager::getInstance()._SaveData.UnlockedFloor = 3;
  });
  stage.WaitForFirstVisit();
  driver.Tap("FloorHeader/NextFloor");
  EXPECT_EQ(stage.save._SaveData.SelectedFloor, 2);
  EXPECT_EQ(stage.lobby._FloorTitleText.text(), Tr("System/Map_Condition_01", 2));
  // Floor 2 lies below the highest unlocked floor, 3, so it reads as cleared.
  EXPECT_EQ(stage.lobby._FloorExpText.text(), Tr("System/Floor_Clear"));
  driver.Tap("FloorHeader/PrevFloor");
  EXPECT_EQ(stage.save._SaveData.SelectedFloor, 1);
}

TEST(LobbyHomeTest, StartLooksShutAboveTheUnlockedFloorAndSaysWhy) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    SaveData& save = GameDataManager::getInstance()._SaveData;
    save.UnlockedFloor = 2;
    save.SelectedFloor = 3;
  });
  stage.WaitForFirstVisit();
  // Sprite 0 is the shut look of the button. It still takes the tap, in order to explain itself,
  // but spends no energy and opens no run.
  EXPECT_EQ(stage.lobby._ButtonSprites[0]->key, "lobby/start_locked");
  EXPECT_EQ(stage.lobby.node().Find("StartArea/Start")->Find("Plate")->Get<Image>()->sprite,
            stage.lobby._ButtonSprites[0]);
  const int energy = stage.save._SaveData.Ap;
  driver.Tap("StartArea/Start");
  EXPECT_TRUE(driver.Sees(Tr("System/Floor_Condition")));
  EXPECT_EQ(stage.save._SaveData.Ap, energy);
  EXPECT_FALSE(stage.IsOpen(ePanelId::Ingame));
}

TEST(LobbyHomeTest, TheHomeShowsTheChestsOfTheLowestFloorWithOneLeft) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    GameDataManager& save = GameDataManager::getInstance();
    save._SaveData.UnlockedFloor = 4;
    save._SaveData.SelectedFloor = 3;
    // Cleared waves are floor * 1000 + wave, so this is wave 11 of floor 3. Chests are numbered
    // floor * 100 + place: all of floor 1 and the first chest of floor 2 are already taken.
    save._SaveData.ClearedWave = 3011;
    save._CollectedFloorRewards = {101, 102, 103, 201};
  });
  stage.WaitForFirstVisit();
  // Floor 2 wins over the selected floor 3 because chest 202 is still waiting there.
  EXPECT_EQ(stage.lobby.GetAbleFloorReward(), 2);
  EXPECT_TRUE(stage.lobby.IsAbleFloorReward());
  EXPECT_EQ(stage.lobby._FloorRewards[0]->_RewardData->Index, 201);
  EXPECT_EQ(stage.lobby._FloorRewards[1]->_RewardData->Index, 202);
  EXPECT_TRUE(stage.lobby._PellidoText.node().parent()->IsShownSelf());  // "a chest is waiting"

  // A tap on one open chest collects all that have been reached, across floors: 202 and 203 here,
  // then 301 and 302. Chest 303 stays out because wave 11 does not reach it.
  driver.Tap(stage.lobby._FloorRewards[1]->node());
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::Reward); });
  EXPECT_EQ(stage.save._CollectedFloorRewards, (std::vector<int>{101, 102, 103, 201, 202, 203, 301, 302}));
  stage.ui.ReturnAddedPanel();
  stage.Settle();
  // The cells redraw a while after the collection, so the checks below wait for that delay.
  driver.RunFor(UIFloorRewardCell::kCollectRedrawDelay);
  EXPECT_EQ(stage.lobby.GetAbleFloorReward(), 3);  // nothing left: the selected floor
  EXPECT_FALSE(stage.lobby.IsAbleFloorReward());

  // The boss chest of floor 3 is still shut: a tap tells where it opens and what is in it.
  UIFloorRewardCell& boss = *stage.lobby._FloorRewards[2];
  ASSERT_EQ(boss._RewardState, UIFloorRewardCell::eState::Idle);
  driver.Tap(boss.node());
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::FloorRewardTooltip));
  EXPECT_TRUE(driver.Sees(Tr("System/FloorReward_Exp", 3)));
  // Still the eight from before: a tap on a shut chest collects nothing.
  EXPECT_EQ(stage.save._CollectedFloorRewards.size(), 8u);
}

TEST(LobbyHomeTest, TheStorySwitchRefusesTheHighestFloorAndTogglesTheOthers) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    GameDataManager::getInstance()._SaveData.UnlockedFloor = 3;
    FloorScenarioData scene;
    scene.Index = 1;
    scene.Status = 1;
    scene.Floor = 1;
    DataManager::getInstance()._DicFloorScenarioData.Add(1, scene);
  });
  stage.WaitForFirstVisit();
  ASSERT_TRUE(stage.lobby._StoryFloorButton.node().IsShownSelf());
  driver.Tap("StartArea/Story");
  // The list holds the floors whose story is switched off, despite its name: floor 1 enters it as
  // the label turns to OFF, and the second tap takes it out again.
  EXPECT_EQ(stage.save._SettingData.PlayStoryList, std::vector<int>{1});
  EXPECT_EQ(stage.lobby._StoryFloorText.text(), "<color=#FF0000>OFF</color>");
  driver.Tap("StartArea/Story");
  EXPECT_TRUE(stage.save._SettingData.PlayStoryList.empty());

  // Floor 3 is the highest unlocked one, so the switch must leave the list as it is and show the
  // reason.
  stage.save._SaveData.SelectedFloor = 3;
  stage.lobby.ToggleStroy();
  EXPECT_TRUE(stage.save._SettingData.PlayStoryList.empty());
  EXPECT_TRUE(driver.Sees(Tr("System/Floor_Story_Condition")));
}

TEST(LobbyHomeTest, PellidoSpeaksALineWithTheNicknameAsItIs) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    GameDataManager::getInstance()._SaveData.Nickname = "<b>Bo{1}";
  });
  stage.WaitForFirstVisit();
  driver.Tap("Pellido/Tap");
  // Stops a second before the speech ends, so the line can still be read. The 1.1 seconds further
  // down then carry it just past the end.
  driver.RunFor(UILobbyPanel::kSpeechSeconds - 1);
  const int line = stage.lobby.lastPellidoAnimationIndex;
  EXPECT_TRUE(line == 1 || line == 2) << line;  // 0 was the last, 3 needs a guest and 4 an event
  // Drawn as typed: the brackets are no markup and the braces no placeholder.
  EXPECT_EQ(stage.lobby._PellidoText.text(), Tr(Format("Dialog/Home_Pellido_{0:00}", line), EscapeMarkup("<b>Bo{1}")));
  EXPECT_TRUE(driver.Sees("<lt>b>Bo{1}"));
  driver.RunFor(1.1f);
  EXPECT_FALSE(stage.lobby._PellidoText.node().parent()->IsShownSelf());
}

TEST(LobbyHomeTest, TheIdleBubbleComesAfterAMinuteAndGoesOnATap) {
  Driver driver;
  LobbyStage stage(driver, [] { FinishPrologue(); });
  stage.WaitForFirstVisit();
  // One second short of the limit there must be no bubble yet; the next 1.1 seconds cross it.
  driver.RunFor(UILobbyPanel::kBubbleIdleSeconds - 1);
  EXPECT_FALSE(stage.lobby._IsBubbleActive);
  driver.RunFor(1.1f);
  EXPECT_TRUE(stage.lobby._IsBubbleActive);
  EXPECT_TRUE(stage.lobby._BubbleFigure.node().IsShownSelf());
  driver.Tap("Pellido/Tap");
  driver.RunFor(0.2f);
  EXPECT_FALSE(stage.lobby._IsBubbleActive);
  EXPECT_FALSE(stage.lobby._BubbleFigure.node().IsShownSelf());
}

TEST(LobbyHomeTest, BackOpensTheExitDialogOverTheLobby) {
  Driver driver;
  LobbyStage stage(driver, [] { FinishPrologue(); });
  stage.WaitForFirstVisit();
  driver.Back();
  stage.Settle();
  EXPECT_TRUE(stage.IsOpen(ePanelId::Exit));
  // The dialog is stacked on the lobby and does not replace it, so the lobby stays first in the
  // stack.
  EXPECT_EQ(stage.ui._StackPanelId, (std::vector<ePanelId>{ePanelId::Lobby, ePanelId::Exit}));
}

TEST(LobbyHomeTest, OnlyShownCampaignsFoldAndUnfold) {
  Driver driver;
  LobbyStage stage(driver, [] {
    FinishPrologue();
    DataManager& tables = DataManager::getInstance();
    for (int type = 1; type <= 4; ++type) {
      AttendanceData day;
      day.Index = type;
      day.Status = 1;
      day.OS = "AOS";
      day.Type = type;
      // Campaign 3 is over; the others run this week.
      day.StartDate = kTestStart.AddDays(type == 3 ? -9 : -1);
      day.EndDate = kTestStart.AddDays(type == 3 ? -2 : 6);
      day.Type_0 = eItem::Gold;
      day.Amount_0 = 10;
      tables._DicAttendanceData.Add(day.Index, day);
    }
    AttendanceSaveData& attended = GameDataManager::getInstance()._AttendanceData;
    // A claim dated today leaves these campaigns nothing to pay, so the first visit ends without
    // their screens.
    for (int type = 1; type <= 4; ++type) attended.SetLastAttendDate(type, kTestStart);  // nothing opens today
  });
  stage.WaitForFirstVisit();
  // There is a button for each campaign, at type - 1, even for the one that is over. Campaign 3 is
  // therefore buttons[2], present but hidden.
  const auto& buttons = stage.lobby.LimitedAttendanceButtons();
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_FALSE(buttons[2]->node().IsShownSelf());
  auto& column = *stage.lobby.node().GetAll<UILobbyLeftButtons>().front();
  driver.RunFor(0.1f);
  // Campaigns 1, 2 and 4 count as entries. The folded column shows the first two and keeps the
  // third, buttons[3], behind the open button.
  EXPECT_EQ(column.ShownEntries().size(), 3u);
  EXPECT_TRUE(column._OpenButton.node().IsShownSelf());
  EXPECT_TRUE(buttons[0]->node().IsShownSelf() && buttons[1]->node().IsShownSelf());
  EXPECT_FALSE(buttons[3]->node().IsShownSelf());

  driver.Tap(column._OpenButton.node());
  driver.RunFor(0.1f);
  EXPECT_TRUE(buttons[3]->node().IsShownSelf());
  // Unfolding must not bring back a campaign that is over.
  EXPECT_FALSE(buttons[2]->node().IsShownSelf());
  EXPECT_TRUE(column._CloseButton.node().IsShownSelf());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

// Three deals on sale: one for each of the first three kinds, the third with under an hour left.
void AddDeals() {
  DataManager& tables = DataManager::getInstance();
  GameDataManager& save = GameDataManager::getInstance();
  // Product and start in hours from the test's clock. Each deal lasts 24 hours, so they have 22,
  // 21 and 0.98 hours left, the last being about 59 minutes.
  const std::array<std::pair<int, double>, 3> deals{{{1001001, -2}, {1002001, -3}, {1003001, -23.02}}};
  for (const auto& [deal, startedHours] : deals) {
    ShopData row;
    row.ProductId = deal;
    row.Status = 1;
    // With a limit of one, a single purchase is enough to sell a deal out.
    row.BuyLimit = 1;
    tables._DicShopData.Add(deal, row);
    save._ShopTimers.Add(deal, ShopTimerData(deal, kTestStart.AddHours(startedHours), 24, 1));
  }
}

TEST(LobbyDealsTest, TheRightColumnListsDealsOnSaleAndFoldsAfterTwo) {
  Driver driver;
  LobbyStage stage(driver, [] {
    GameDataManager::getInstance()._TutorialData.PrologLevel = 6;
    AddDeals();
  });
  stage.WaitForFirstVisit();
  auto& column = *stage.lobby.node().GetAll<UILobbyRightButtons>().front();
  // Products of the slots now shown, in column order. Hidden slots are skipped, so folded and sold
  // out deals both drop out of the list.
  const auto shownSlots = [&] {
    std::vector<int> products;
    for (const UILobbyDeal* slot : column._UILobbyDeal) {
      if (slot->node().IsShownSelf()) products.push_back(slot->_ProductId);
    }
    return products;
  };
  EXPECT_EQ(shownSlots(), (std::vector<int>{1001001, 1002001}));
  EXPECT_TRUE(column._OpenButton.node().IsShownSelf());

  driver.Tap(column._OpenButton.node());
  driver.Step();
  EXPECT_EQ(shownSlots(), (std::vector<int>{1001001, 1002001, 1003001}));
  EXPECT_EQ(column._UILobbyDeal[2]->_TimerText.color, UILobbyDeal::kUrgentColor);
  EXPECT_EQ(column._UILobbyDeal[0]->_TimerText.color, kWhite);
  // The deal began with 22 hours left and the first visit has used up some seconds, so only the
  // hours and minutes are fixed.
  EXPECT_THAT(column._UILobbyDeal[0]->_TimerText.text(), testing::MatchesRegex("21:59:[0-9][0-9]"));

  // Sold out: it leaves on the next frame.
  ShopItemData bought;
  bought.ProductId = 1002001;
  bought.BuyCount = 1;
  stage.save._ShopItems.Add(bought.ProductId, bought);
  driver.Step();
  EXPECT_EQ(shownSlots(), (std::vector<int>{1001001, 1003001}));
  // Two deals fit without folding, so neither button has anything to do.
  EXPECT_FALSE(column._OpenButton.node().IsShownSelf() || column._CloseButton.node().IsShownSelf());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

TEST(LobbyAttendanceTest, CampaignsOpenBeforeTheDailyOneAndEachWaitsForTheLastToClose) {
  Driver driver;
  LobbyStage stage(driver, [] {
    GameDataManager::getInstance()._TutorialData.PrologLevel = 6;
    DataManager& tables = DataManager::getInstance();
    for (const int type : {0, 1}) {
      AttendanceData day;
      // The daily attendance gets row 1 and the campaign row 2, so the campaign cannot come first
      // merely by table order.
      day.Index = type + 1;
      day.Status = 1;
      day.OS = "AOS";
      day.Type = type;
      day.StartDate = kTestStart.AddDays(-1);
      day.EndDate = kTestStart.AddDays(6);
      day.Type_0 = eItem::Gold;
      day.Amount_0 = 10;
      tables._DicAttendanceData.Add(day.Index, day);
    }
  });
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::AttendanceLimited); });
  EXPECT_EQ(stage.ui.GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited)->_AttendanceType, 1);
  EXPECT_FALSE(stage.IsOpen(ePanelId::AttendanceRegular));
  stage.ui.ReturnAddedPanel();
  driver.RunUntil([&] { return stage.IsOpen(ePanelId::AttendanceRegular); });
  // Still false while the daily screen is up: the attendance step ends when the last of its
  // screens has closed.
  EXPECT_FALSE(stage.lobby.isOpenFirstAttendance);
  stage.ui.ReturnAddedPanel();
  stage.WaitForFirstVisit();
  // Both buttons stay after the claims, so the player can open the screens again.
  EXPECT_TRUE(stage.lobby._AttendanceRegularButton.node().IsShownSelf());
  EXPECT_TRUE(stage.lobby.LimitedAttendanceButtons().front()->node().IsShownSelf());
}

}  // namespace
}  // namespace pellido
