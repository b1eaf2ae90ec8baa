#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "foundation/ui/ui_scroll_view.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/attendance/ui_attendance_regular_panel.h"
#include "lobby/dialogs/ui_exit_panel.h"
#include "lobby/dialogs/ui_inventory_panel.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/floors/ui_floor_select_panel.h"
#include "lobby/home/quick_manager.h"
#include "lobby/missions/ui_mission_cell.h"
#include "lobby/missions/ui_mission_panel.h"
#include "services/preferences/preference_store.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

// A new guest in the lobby of the real game, past the first visit's gifts and attendance.
struct MetaGame : Game {
  explicit MetaGame(DateTime now = kTestStart) : Game(1, now) {
    ComeHome(*this);
    RunFor(1);
  }

  UIManager& ui() const { return UIManager::getInstance(); }
  GameDataManager& save() const { return GameDataManager::getInstance(); }
  UILobbyPanel& lobby() const { return *ui().GetUIPanel<UILobbyPanel>(ePanelId::Lobby); }
  bool IsOpen(ePanelId id) const {
    const UIPanel* panel = ui().GetUIPanel<UIPanel>(id);
    return panel && (panel->_IsActive || panel->_IsSequence) && ui().IsContainsPanelId(id);
  }
  void Settle(float atLeast = 0.3f) { SettleScreens(*this, atLeast); }
  void CloseRewards() {
    RunUntil([this] { return CanTap("Reward/Confirm"); }, 10);
    Tap("Reward/Confirm");
    Settle();
  }
  void OpenMissions() {
    Tap(lobby()._MissionButton.node());
    Settle();
  }
  // The shown row of the mission kind on the open tab.
  UIMissionCell& Row(eMissionType type, int kind) const {
    for (UIMissionCell* cell : Scenes().FindAll<UIMissionCell>()) {
      const MissionSaveData* record = cell->Record();
      if (cell->node().IsShown() && record && record->MissionType == type && record->GetIndexType() == kind)
        return *cell;
    }
    throw std::runtime_error(fmt::format("No row of kind {}", kind));
  }
  // To one second past the coming midnight, and the daily check after it.
  void CrossMidnight() {
    const DateTime now = ServerNow();
    clock().Advance(now.Date().AddDays(1) - now + TimeSpan::FromSeconds(1));
    RunFor(1.5f);
  }
};

TEST(MetaTest, CrossingMidnightRenewsAttendanceAndClosesTheMissionsItReplaced) {
  MetaGame game;
  AttendanceSaveData& attendance = game.save()._AttendanceData;
  ASSERT_EQ(attendance.GetAttendIndex(0), 1);  // the first visit claimed day one

  // Again on the same day: the screen shows the claim and pays nothing.
  const int gold = game.save().GetElement(eItem::Gold);
  game.Tap(game.lobby()._AttendanceRegularButton.node());
  game.Settle(0.5f);
  EXPECT_TRUE(game.IsOpen(ePanelId::AttendanceRegular));
  EXPECT_FALSE(game.IsOpen(ePanelId::Reward));
  EXPECT_EQ(attendance.GetAttendIndex(0), 1);
  game.Tap("AttendanceRegular/Window/Close");
  game.Settle();

  // A claimed daily mission, then the day ends with the missions screen open.
  MissionSaveData& useAp = *game.save()._DailyMissions.Find(eDailyMission::UseAp);
  useAp.AchieveValue = useAp.AchieveCondition;
  game.OpenMissions();
  UIMissionCell& row = game.Row(eMissionType::DailyMission, static_cast<int>(eDailyMission::UseAp));
  game.Tap(row._AchieveButton.node());
  game.CloseRewards();
  ASSERT_TRUE(game.save()._DailyMissions.Find(eDailyMission::UseAp)->IsAchieve);
  UIMissionCell& stale = game.Row(eMissionType::DailyMission, static_cast<int>(eDailyMission::KillEnemyCount));
  game.CrossMidnight();
  EXPECT_FALSE(game.IsOpen(ePanelId::Mission));
  EXPECT_EQ(stale.Record(), nullptr);  // a row drawn yesterday can pay nothing today
  const MissionSaveData& renewed = *game.save()._DailyMissions.Find(eDailyMission::UseAp);
  EXPECT_FALSE(renewed.IsAchieve);
  EXPECT_EQ(renewed.AchieveValue, 0);

  // The new day's attendance is claimed when the player opens it.
  game.Tap(game.lobby()._AttendanceRegularButton.node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); });
  EXPECT_EQ(attendance.GetAttendIndex(0), 2);
  game.CloseRewards();
  EXPECT_GT(game.save().GetElement(eItem::Gold), gold);
}

// Which block of a campaign's rows is shown: the block of the last claim until its seventh day, and the next block
// from the day after that.
TEST(MetaTest, ACampaignShowsTheBlockOfItsLastClaimUntilTheNextDayAfterItsLastDay) {
  MetaGame game;
  constexpr int kType = 9;  // a campaign of its own, so that the first visit has claimed nothing of it
  std::vector<AttendanceData> rows;
  for (const int block : {1, 2}) {
    for (int day = 1; day <= 7; ++day) {
      AttendanceData& row = rows.emplace_back();
      row.Index = block * 1000 + day;
      row.Type = kType;
    }
  }
  const auto pointers = [&](size_t count) {
    std::vector<const AttendanceData*> list;
    for (size_t i = 0; i < count; ++i) list.push_back(&rows[i]);
    return list;
  };
  const DateTime now = ServerNow();
  const DateTime yesterday = now.AddDays(-1);
  struct Case {
    const char* what;
    int attended;
    DateTime last;
    size_t rows;
    int block;
  };
  const Case cases[] = {
      {"nothing claimed yet", 0, {}, 14, 0},
      {"a day of the first block", 1003, yesterday, 14, 0},
      {"the first block's last day, yesterday", 1007, yesterday, 14, 7},
      {"the first block's last day, today", 1007, now, 14, 0},
      {"the first block's last day with no block after it", 1007, yesterday, 7, 0},
      {"a day of the second block", 2004, yesterday, 14, 7},
      {"a block no longer on sale", 3004, yesterday, 14, 7},
      {"no rows", 1003, yesterday, 0, 0},
  };
  AttendanceSaveData& attendance = game.save()._AttendanceData;
  for (const Case& c : cases) {
    attendance.SetAttendIndex(kType, c.attended);
    attendance.SetLastAttendDate(kType, c.last);
    EXPECT_EQ(UIAttendanceLimitedPanel::GetNowSeason(kType, pointers(c.rows)), c.block) << c.what;
  }
}

// The winter campaign's two weeks on sale together, on a day both run.
TEST(MetaTest, ACampaignClaimsItsSecondWeekTheDayAfterTheFirstWeekEnds) {
  MetaGame game(DateTime::From(2026, 12, 29, 12));
  constexpr int kWinter = 1;
  AttendanceSaveData& attendance = game.save()._AttendanceData;
  auto& screen = *game.ui().GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited);
  const auto open = [&] {
    game.Tap(game.lobby().LimitedAttendanceButtons().at(0)->node());
    game.Settle(0.5f);
  };
  const auto close = [&] {
    if (game.IsOpen(ePanelId::Reward)) game.CloseRewards();
    game.Tap("AttendanceLimited/Window/Close");
    game.Settle();
  };
  const auto shownDay = [&](int cell) { return screen._AttendanceCells[cell]->_DayText.text(); };
  ASSERT_EQ(attendance.GetAttendIndex(kWinter), 1001);  // the first visit claimed the first day
  ASSERT_FALSE(game.lobby().LimitedAttendanceButtons().empty());

  // The first week finished today: it stays on the screen, and nothing more is due.
  attendance.SetAttendIndex(kWinter, 1007);
  attendance.SetLastAttendDate(kWinter, ServerNow());
  open();
  EXPECT_FALSE(game.IsOpen(ePanelId::Reward));
  EXPECT_EQ(attendance.GetAttendIndex(kWinter), 1007);
  EXPECT_TRUE(screen._AttendanceCells[6]->_AttendObject.IsShownSelf());
  close();

  // Finished yesterday: the second week opens on its first day, and pays it.
  attendance.SetLastAttendDate(kWinter, ServerNow().AddDays(-1));
  const int gems = game.save().GetElement(eItem::Gem);
  open();
  EXPECT_TRUE(game.IsOpen(ePanelId::Reward));
  EXPECT_EQ(attendance.GetAttendIndex(kWinter), 2001);
  game.CloseRewards();
  EXPECT_EQ(game.save().GetElement(eItem::Gem), gems + 60);  // the second week pays twice the first
  EXPECT_EQ(shownDay(0), Tr("System/Attendance_Day", 1));
  EXPECT_TRUE(screen._AttendanceCells[0]->_AttendObject.IsShownSelf());
  EXPECT_FALSE(screen._AttendanceCells[1]->_AttendObject.IsShownSelf());
  close();

  // A saved day of a week no longer on sale starts the campaign again from its first day.
  attendance.SetAttendIndex(kWinter, 3004);
  attendance.SetLastAttendDate(kWinter, ServerNow().AddDays(-1));
  open();
  EXPECT_EQ(attendance.GetAttendIndex(kWinter), 1001);
  close();
}

TEST(MetaTest, MissionsSortClaimOnceAndGoWhereTheyAdvance) {
  MetaGame game;
  GameDataManager& save = game.save();
  MissionSaveData& gold = *save._DailyMissions.Find(eDailyMission::UseGold);
  gold.AchieveValue = gold.AchieveCondition * 2;  // 200 % before 100 %
  MissionSaveData& useAp = *save._DailyMissions.Find(eDailyMission::UseAp);
  useAp.AchieveValue = useAp.AchieveCondition;
  game.OpenMissions();
  Node& list = game.ui().GetUIPanel<UIMissionPanel>(ePanelId::Mission)->_ContentTransform;
  const auto kindAt = [&](int at) { return list.Child(at).Get<UIMissionCell>()->Record()->GetIndexType(); };
  EXPECT_EQ(kindAt(0), static_cast<int>(eDailyMission::UseGold));
  EXPECT_EQ(kindAt(1), static_cast<int>(eDailyMission::UseAp));
  EXPECT_FALSE(game.Row(eMissionType::DailyMission, 1)._GoToButton.node().IsShownSelf());  // no screen advances it

  const int done = save._DailyMissions.Find(eDailyMission::CompleteDailyMission)->AchieveValue;
  game.Tap(game.Row(eMissionType::DailyMission, static_cast<int>(eDailyMission::UseAp))._AchieveButton.node());
  game.CloseRewards();
  EXPECT_EQ(save._DailyMissions.Find(eDailyMission::CompleteDailyMission)->AchieveValue, done + 1);
  const UIMissionCell& last = *list.Child(list.ChildCount() - 1).Get<UIMissionCell>();
  EXPECT_EQ(last.Record()->GetIndexType(), static_cast<int>(eDailyMission::UseAp));
  EXPECT_TRUE(last._Complete.IsShownSelf());

  // A run's mission closes the popup over the lobby's Start; a box mission opens the shop's boxes.
  game.Tap(game.Row(eMissionType::DailyMission, static_cast<int>(eDailyMission::KillEnemyCount))._GoToButton.node());
  game.Settle();
  EXPECT_FALSE(game.IsOpen(ePanelId::Mission));
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);

  // An achievement step claimed moves its line on; the kept progress may pay the next step at once.
  MissionSaveData& boxes = *save._Achievements.Find(eAchievement::ButLoyalEuipmentBox);
  boxes.AchieveValue = 5;
  game.OpenMissions();
  const Rect timer = game.ui().GetUIPanel<UIPanel>(ePanelId::Mission)->node().Find("Window/Body/Timer")->WorldRect();
  game.Tap("Mission/Window/Body/AchievementTab");
  game.Settle();
  // Achievements have no daily reset: their list rises into the band of its timer.
  const Node& achievements = *game.ui().GetUIPanel<UIPanel>(ePanelId::Mission)->node().Find("Window/Body/List");
  EXPECT_GT(achievements.WorldRect().max.y, timer.min.y);
  const int step = boxes.Index;
  game.Tap(game.Row(eMissionType::Achievement, 10)._AchieveButton.node());
  game.CloseRewards();
  EXPECT_EQ(save._Achievements.Find(eAchievement::ButLoyalEuipmentBox)->Index, step + 1);
  EXPECT_TRUE(game.Row(eMissionType::Achievement, 10)._AchieveButton.node().IsShownSelf());
  game.Tap(game.Row(eMissionType::Achievement, static_cast<int>(eAchievement::PlayerLevel))._GoToButton.node());
  game.Settle();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);
}

// The last step of a line pays, ends the line and sinks it below the open ones; the merge line names a grade.
TEST(MetaTest, TheLastStepOfAnAchievementEndsItsLine) {
  MetaGame game;
  GameDataManager& save = game.save();
  const TableOf<MissionData>& rows = DataManager::getInstance()._DicMissionData;
  MissionSaveData& boxes = *save._Achievements.Find(eAchievement::ButLoyalEuipmentBox);
  int last = boxes.Index;
  while (rows.Find(last + 1)) ++last;
  boxes.Index = last;
  boxes.AchieveCondition = rows.Find(last)->Condition;
  boxes.AchieveValue = boxes.AchieveCondition;
  game.OpenMissions();
  game.Tap("Mission/Window/Body/AchievementTab");
  game.Settle();
  const MissionSaveData& merge = *save._Achievements.Find(eAchievement::MergeEquipment);
  EXPECT_THAT(game.Row(eMissionType::Achievement, static_cast<int>(eAchievement::MergeEquipment))._TitleText.text(),
              testing::HasSubstr(Tr(Format("Equipment/Grade_{0}", merge.AchieveCondition))));

  const int gems = save.GetElement(eItem::Gem);
  game.Tap(
      game.Row(eMissionType::Achievement, static_cast<int>(eAchievement::ButLoyalEuipmentBox))._AchieveButton.node());
  game.CloseRewards();
  EXPECT_GT(save.GetElement(eItem::Gem), gems);
  EXPECT_TRUE(boxes.IsAchieve);
  EXPECT_EQ(boxes.Index, last);
  EXPECT_TRUE(fakes::FakeServices().gameAnalytics->Has(Format("Mission:Achievement:Max:{0}", last)));
  const Node& list = game.ui().GetUIPanel<UIMissionPanel>(ePanelId::Mission)->_ContentTransform;
  const UIMissionCell& bottom = *list.Child(list.ChildCount() - 1).Get<UIMissionCell>();
  EXPECT_EQ(bottom.Record(), &boxes);
  EXPECT_TRUE(bottom._Complete.IsShownSelf());
  EXPECT_FALSE(bottom._AchieveButton.node().IsShownSelf());
  EXPECT_FALSE(bottom._GoToButton.node().IsShownSelf());
}

// Day cells are narrow: a four-digit amount hangs under its gift instead of over the coin.
TEST(MetaTest, ADaysAmountStaysClearOfItsGift) {
  MetaGame game;
  game.Tap(game.lobby()._AttendanceRegularButton.node());
  game.Settle();
  const auto& cells = game.ui().GetUIPanel<UIAttendanceRegularPanel>(ePanelId::AttendanceRegular)->_AttendanceCells;
  int checked = 0;
  for (const UIAttendanceCell* day : cells) {
    for (const Node* child : day->_ProductParent.Children()) {
      const UIRewardCell* gift = child->Get<UIRewardCell>();
      if (!gift) continue;
      EXPECT_FALSE(gift->_AmountText.node().IsShownSelf());
      const Node* label = day->_ProductParent.Child(child->SiblingIndex() + 1).Find("Label");
      const Text* amount = label ? label->Get<Text>() : nullptr;
      if (!amount || amount->text().size() < 4) continue;
      ++checked;
      EXPECT_LE(amount->node().WorldRect().max.y, gift->_IconImage._MainIcon.node().WorldRect().min.y + 1)
          << amount->text();
    }
  }
  EXPECT_GT(checked, 0);
}

// Shortcuts switch screens only to the five that they lead to; a shop section is scrolled to once the shop is in.
TEST(MetaTest, ShortcutsOpenTheirScreenAndTheShopAtItsSection) {
  MetaGame game;
  QuickManager& quick = QuickManager::getInstance();
  quick.Quick(ePanelId::Shop);
  quick.Quick(eDailyMission::BuyDailyProduct);
  quick.Quick(eAchievement::GameLogin);
  quick.Quick(eEventMission::ShowAds);
  game.Settle();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);

  const struct {
    std::function<void()> request;
    ePanelId screen;
  } cases[] = {
      {[&] { quick.Quick(eDailyMission::UpgradeEquipment); }, ePanelId::EquipmentSelect},
      {[&] { quick.Quick(eAchievement::MergeEquipment); }, ePanelId::Merge},
      {[&] { quick.Quick(eAchievement::UpgradeGrowth); }, ePanelId::Growth},
      {[&] { quick.Quick(eEventMission::GameStartWithSkin); }, ePanelId::Skin},
      {[&] { quick.Quick(eEventMission::ClearFloor); }, ePanelId::Lobby},
  };
  for (const auto& [request, screen] : cases) {
    quick.Quick(ePanelId::Lobby);
    game.Settle();
    request();
    game.Settle();
    EXPECT_EQ(game.ui().GetNowPanelId(), screen) << static_cast<int>(screen);
  }

  quick.Quick(ePanelId::Lobby);
  game.Settle();
  auto& shop = *game.ui().GetUIPanel<UIShopPanel>(ePanelId::Shop);
  shop._ScrollRect.view().SetOffset(0);
  quick.Quick(UIShopPanel::eShopType::GoldBundle);
  game.RunFor(UIPanel::FadeTime * 0.8f);
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Shop);
  EXPECT_EQ(shop._ScrollRect.view().Offset(), 0);  // still fading in
  game.Settle(1);
  Node& content = shop._ScrollRectTranform;
  float gold = -1;
  for (int j = 1; j < content.ChildCount(); ++j) {
    if (content.Child(j).name == NameOf(UIShopPanel::eShopType::GoldBundle))
      gold = shop._ScrollRect.view().OffsetOf(content.Child(j - 1));
  }
  EXPECT_GT(gold, 0);
  EXPECT_NEAR(shop._ScrollRect.view().Offset(), std::min(gold, shop._ScrollRect.view().MaxOffset()), 1);
}

TEST(MetaTest, TheFloorListShowsEachFloorsStateAndConfirmsOnlyOpenOnes) {
  MetaGame game;
  game.save()._SaveData.UnlockedFloor = 4;
  game.save().SetSelectedFloor(4);
  game.Tap("Lobby/FloorHeader/FloorSelect");
  game.Settle(0.5f);
  auto& screen = *game.ui().GetUIPanel<UIFloorSelectPanel>(ePanelId::FloorSelect);
  ASSERT_EQ(screen._curCenteredFloorCell->_FloorData.Floor, 4);
  EXPECT_EQ(screen._FloorStatusBoxText.text(), Tr("System/Map_Condition_00"));
  EXPECT_TRUE(screen._ConfirmButton.node().IsShownSelf());

  const auto centre = [&](int floor) {
    screen._ScrollSnap.GoTo(floor - 1);
    game.Settle(1);
    return screen._curCenteredFloorCell->_FloorData.Floor;
  };
  // The back key waits while a finger holds the strip.
  const Vec2 strip = screen._ScrollSnap.node().WorldPosition();
  game.Press(strip);
  game.Move(strip + Vec2{-60, 0});
  game.Move(strip + Vec2{-120, 0});
  ASSERT_TRUE(screen._ScrollSnap.IsDragging());
  game.Back();
  EXPECT_TRUE(game.IsOpen(ePanelId::FloorSelect));
  game.Move(strip);
  game.Release();
  game.Settle(1);
  screen._ScrollSnap.GoTo(3);
  game.Settle(1);
  ASSERT_EQ(screen._curCenteredFloorCell->_FloorData.Floor, 4);

  // The arrow steps to the next floor, the first locked one.
  game.Tap("FloorSelect/Right");
  game.Settle(1);
  ASSERT_EQ(screen._curCenteredFloorCell->_FloorData.Floor, 5);
  EXPECT_EQ(screen._FloorStatusBoxText.text(), Tr("System/Map_Condition_01", 4));
  EXPECT_FALSE(screen._ConfirmButton.node().IsShownSelf());
  EXPECT_TRUE(screen._curCenteredFloorCell->_Lock.IsShownSelf());

  ASSERT_EQ(centre(1), 1);
  EXPECT_FALSE(screen.node().Find("Left")->IsShownSelf());  // nothing comes before the first floor
  ASSERT_EQ(centre(2), 2);
  EXPECT_EQ(screen._FloorStatusBoxText.text(), Tr("System/Map_Condition_02"));
  EXPECT_TRUE(screen._curCenteredFloorCell->_IsClear);
  // A cured floor shows its own cure, not the next floor's nor another's.
  const auto pictureOf = [&](int floor) { return screen._DicScrollChild.At(floor)->_SpriteImage.sprite; };
  EXPECT_EQ(pictureOf(2), FindSprite("floor/200"));
  EXPECT_NE(pictureOf(1), pictureOf(2));
  EXPECT_EQ(pictureOf(4), FindSprite("floor/401"));
  EXPECT_EQ(screen._DicScrollChild.At(2)->_BackgroundImage.sprite, FindSprite("lobby/card_cured"));
  game.Tap("FloorSelect/Confirm");
  game.Settle();
  EXPECT_EQ(game.ui().GetNowPanelId(), ePanelId::Lobby);
  EXPECT_EQ(game.save()._SaveData.SelectedFloor, 2);
}

// A floor whose day has not come is kept out of the strip, and joins it on the first showing after that day.
// A floor that a victory opened before its date carries a dot on its card once the date has come, until it is chosen.
TEST(MetaTest, AFloorOpenedEarlyCarriesADotOnItsCardUntilChosen) {
  MetaGame game;
  services::HashedPrefs().SetInt(AlertManager::kReadyUnlockFloor, 3);
  game.save()._SaveData.UnlockedFloor = 3;
  game.save()._SaveData.SelectedFloor = 2;
  auto& screen = *game.ui().GetUIPanel<UIFloorSelectPanel>(ePanelId::FloorSelect);
  game.Tap("Lobby/FloorHeader/FloorSelect");
  game.Settle(0.5f);
  for (const int floor : {1, 2, 3})
    EXPECT_EQ(screen._DicScrollChild.At(floor)->_Alert._IsActive(), floor == 3) << floor;

  game.save().SetSelectedFloor(3);
  EXPECT_FALSE(services::HashedPrefs().HasKey(AlertManager::kReadyUnlockFloor));
  EXPECT_FALSE(screen._DicScrollChild.At(3)->_Alert._IsActive());
}

TEST(MetaTest, AFloorJoinsTheStripOnItsUnlockDay) {
  MetaGame game;
  DataManager& tables = DataManager::getInstance();
  const int last = std::prev(tables._DicFloorInfoData.end())->first;
  DateTime& unlockDate = tables._DicFloorInfoData.At(last).UnlockDate;
  const DateTime ownDate = unlockDate;
  unlockDate = ServerNow().Date().AddDays(1);
  auto& screen = *game.ui().GetUIPanel<UIFloorSelectPanel>(ePanelId::FloorSelect);
  const auto listed = [&] {
    game.Tap("Lobby/FloorHeader/FloorSelect");
    game.Settle(0.5f);
    const bool isListed = screen._DicScrollChild.At(last)->node().parent() == &screen._ScrollContent;
    game.Tap("FloorSelect/Back");
    game.Settle();
    return isListed;
  };
  EXPECT_FALSE(listed());
  game.CrossMidnight();
  EXPECT_TRUE(listed());
  EXPECT_EQ(screen._ScrollContent.Child(screen._ScrollContent.ChildCount() - 1).Get<UIFloorCell>()->_FloorData.Floor,
            last);
  unlockDate = ownDate;
}

TEST(MetaTest, AShutChestPointsAtItselfAndAnOpenOneCollectsEveryReachedChest) {
  MetaGame game;
  game.save()._SaveData.UnlockedFloor = 3;
  game.save()._SaveData.ClearedWave = 2000 + 1;
  game.save().SetSelectedFloor(1);
  game.lobby().RefreshFloor();
  game.Step();
  std::vector<UIFloorRewardCell*>& chests = game.lobby()._FloorRewards;
  UIFloorRewardCell& open = *chests.front();
  ASSERT_EQ(open._RewardState, UIFloorRewardCell::eState::Collectable);
  const int floor1Chests = static_cast<int>(std::ranges::count_if(
      DataManager::getInstance()._DicFloorRewardData, [](const auto& entry) { return entry.second.Floor == 1; }));
  game.Tap(open.node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); });
  EXPECT_EQ(static_cast<int>(game.save()._CollectedFloorRewards.size()), floor1Chests);
  game.CloseRewards();
  game.RunFor(1);
  game.save().SetSelectedFloor(2);
  game.lobby().RefreshFloor();
  game.Step();

  // Floor 2's chests are still shut: the bubble names the floor, above the chest, which is low on the screen.
  UIFloorRewardCell& shut = *chests.front();
  ASSERT_EQ(shut._RewardState, UIFloorRewardCell::eState::Idle);
  game.Tap(shut.node());
  game.Settle();
  EXPECT_TRUE(game.IsOpen(ePanelId::FloorRewardTooltip));
  EXPECT_TRUE(game.Sees(Tr("System/FloorReward_Exp", 2)));
  const Node& tail = game.Find("FloorRewardTooltip/Bubble/Tail");
  EXPECT_EQ(tail.rotation, 180);
  EXPECT_GT(tail.parent()->WorldPosition().y, shut.node().WorldPosition().y);
  // The first chest sits near the left edge: the bubble moves in, and its pointer stays over the chest.
  EXPECT_NEAR(tail.WorldPosition().x, shut.node().WorldPosition().x, 1);
  EXPECT_GE(tail.parent()->WorldRect().min.x, -1080 / 2.f - 1);
  game.Tap("FloorRewardTooltip/Background");
  game.Settle();
  EXPECT_FALSE(game.IsOpen(ePanelId::FloorRewardTooltip));
}

TEST(MetaTest, TheBagListsOnlyWhatThePlayerHasInItsOrder) {
  MetaGame game;
  SaveData& wallet = game.save()._SaveData;
  wallet.Gold = 0;
  wallet.Gem = 12;
  wallet.PaidGem = 0;
  wallet.NormalEquipmentTicket = 3;
  wallet.SpecialEquipmentTicket = 0;
  for (const eItem scroll :
       {eItem::ScrollNormalSkillUp, eItem::ScrollSpecialSkillUp, eItem::ScrollHairPart, eItem::ScrollWeaponPart,
        eItem::ScrollAccessoryPart, eItem::ScrollTopPart, eItem::ScrollPantsPart, eItem::ScrollShoesPart})
    game.save().AddItem(scroll, -game.save().GetElement(scroll), eGAEventId::ShopPurchase);
  EventSaveData& event = game.save()._EventSaveData;
  for (int tool = 0; tool < 3; ++tool) event.AddItemAmount(tool, -event.GetItemAmount(tool));
  event.AddItemAmount(2, 5);
  game.Tap(game.lobby()._InventoryButton.node());
  game.Settle();
  const Node& items = game.ui().GetUIPanel<UIInventoryPanel>(ePanelId::Inventory)->_ContentParent;
  std::vector<std::string> amounts;
  for (const Node* cell : items.Children()) amounts.push_back(cell->Get<UIRewardCell>()->_AmountText.text());
  EXPECT_EQ(amounts, (std::vector<std::string>{"12", "3", "5"}));  // gems, normal tickets, the third tool
  EXPECT_FALSE(game.IsShown("Inventory/Window/Body/Empty"));
}

// The farewell shows Pellido in the worn skin: the basic skin cheers, another plays its own move.
TEST(MetaTest, TheFarewellWearsTheSelectedSkin) {
  MetaGame game;
  auto& exit = *game.ui().GetUIPanel<UIExitPanel>(ePanelId::Exit);
  const auto farewell = [&](int skin) {
    game.save().SetSkin(skin);
    game.Back();
    game.Settle();
    EXPECT_TRUE(game.IsOpen(ePanelId::Exit));
    const std::string played(exit._Figure.Current(UIExitPanel::kFigureTrack));
    const std::string worn = exit._Figure.skin();
    game.Tap("Exit/Window/Body/Stay");
    game.Settle();
    EXPECT_FALSE(game.IsOpen(ePanelId::Exit));
    return std::pair{played, worn};
  };
  EXPECT_EQ(farewell(GameDataManager::kDefaultSkin).first, "Pellido_Victory");
  const SkinData& tabby = *DataManager::getInstance()._DicSkinData.Find(1002);
  EXPECT_EQ(farewell(1002), std::pair(tabby.SpineAnimation, tabby.SpineSkinName));
}

TEST(MetaTest, ChangingLanguageRelabelsTheOpenScreens) {
  MetaGame game;
  const auto inKorean = [&] {
    Localization::SetCurrentLanguage("Korean");
    game.Step();
  };
  const auto inEnglish = [&] {
    Localization::SetCurrentLanguage("English");
    game.Step();
  };

  game.OpenMissions();
  const std::string english = game.TextOf("Mission/Window/Body/AchievementTab");
  const std::string row = game.Row(eMissionType::DailyMission, 2)._TitleText.text();
  inKorean();
  EXPECT_NE(game.TextOf("Mission/Window/Body/AchievementTab"), english);
  EXPECT_EQ(game.TextOf("Mission/Window/Body/AchievementTab"), Tr("Meta/Mission_Achievement"));
  EXPECT_NE(game.Row(eMissionType::DailyMission, 2)._TitleText.text(), row);
  inEnglish();
  game.Tap("Mission/Window/Close");
  game.Settle();

  // The floor strip's title, story and state.
  game.Tap("Lobby/FloorHeader/FloorSelect");
  game.Settle(0.5f);
  auto& floors = *game.ui().GetUIPanel<UIFloorSelectPanel>(ePanelId::FloorSelect);
  const std::string title = floors._FloorTitleText.text();
  inKorean();
  EXPECT_NE(floors._FloorTitleText.text(), title);
  EXPECT_EQ(floors._FloorStatusBoxText.text(), Tr("System/Map_Condition_00"));
  inEnglish();
  game.Tap("FloorSelect/Back");
  game.Settle();

  // The days of the check-in and the farewell, with the player's name in it.
  game.Tap(game.lobby()._AttendanceRegularButton.node());
  game.Settle(0.5f);
  inKorean();
  EXPECT_TRUE(game.Sees(Tr("System/Attendance_Day", 1)));
  EXPECT_EQ(game.TextOf("AttendanceRegular/Window/Title"), Tr("Meta/Attendance_Title"));
  inEnglish();
  game.Tap("AttendanceRegular/Window/Close");
  game.Settle();
  game.Back();
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::Exit));
  const std::string farewell = game.TextOf("Exit/Window/Body/Info");
  inKorean();
  EXPECT_NE(game.TextOf("Exit/Window/Body/Info"), farewell);
  EXPECT_THAT(game.TextOf("Exit/Window/Body/Info"), testing::HasSubstr(game.save()._SaveData.Nickname));
}

// Claims are the device's own: without network they are kept, and leaving saves them on the device.
TEST(MetaTest, WithoutNetworkClaimsStandAndLeavingSavesThemOnTheDevice) {
  MetaGame game;
  fakes::FakeServices().backend->isReachable = false;
  // The next day's check-in, a reached chest and a finished mission all pay.
  game.CrossMidnight();
  game.Tap(game.lobby()._AttendanceRegularButton.node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); });
  EXPECT_EQ(game.save()._AttendanceData.GetAttendIndex(0), 2);
  game.CloseRewards();
  game.Tap("AttendanceRegular/Window/Close");
  game.Settle();

  game.save()._SaveData.ClearedWave = 1000 + 3;
  game.lobby().RefreshFloor();
  game.Step();
  game.Tap(game.lobby()._FloorRewards.front()->node());
  game.RunUntil([&] { return game.IsOpen(ePanelId::Reward); });
  game.CloseRewards();
  ASSERT_EQ(game.save()._CollectedFloorRewards, std::vector<int>{101});

  MissionSaveData& useAp = *game.save()._DailyMissions.Find(eDailyMission::UseAp);
  useAp.AchieveValue = useAp.AchieveCondition;
  game.OpenMissions();
  game.Tap(game.Row(eMissionType::DailyMission, static_cast<int>(eDailyMission::UseAp))._AchieveButton.node());
  game.CloseRewards();
  game.Tap("Mission/Window/Close");
  game.Settle();

  game.Back();
  game.Settle();
  ASSERT_TRUE(game.IsOpen(ePanelId::Exit));
  EXPECT_TRUE(game.Sees(Format("{0}", game.save()._SaveData.Nickname)));
  game.Tap("Exit/Window/Body/Exit");
  EXPECT_TRUE(game.app().IsQuitRequested());
  EXPECT_THAT(services::PlayerPrefs().GetString("DailyMissions"), testing::HasSubstr("\"IsAchieve\":true"));
  EXPECT_THAT(services::PlayerPrefs().GetString("AttendanceData"), testing::HasSubstr("[2]"));
  EXPECT_THAT(services::PlayerPrefs().GetString("CollectedFloorRewards"), testing::HasSubstr("[101]"));
}

}  // namespace
}  // namespace pellido
