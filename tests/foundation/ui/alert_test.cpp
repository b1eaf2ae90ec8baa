/*
 * Checks when the red-dot badges of the lobby light up and go dark. A test sets up saved data and
 * table rows, then either asks a rule directly through IsAlertActive or adds a badge to a canvas
 * and lets the driver step. Badges wait for the prologue to end before their first evaluation;
 * after that they follow refreshes, wallet changes or the passing of time, depending on the badge.
 * The clock is moved by hand, so cool-downs and dates can be met exactly.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_alert.h"
#include "services/preferences/preference_store.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

constexpr eDailyMission kMission = eDailyMission::UseGold;

// The members build on one another in this order: the stage needs the driver, and save is a
// reference to the stage's wallet, so changes made here are what the rules read.
struct Alerts : testing::Test {
  Driver driver;
  ScreenStage stage{driver};
  GameDataManager& save = stage.wallet;
  Node& canvas = Scenes().ActiveRoot().AddCanvas("Badges");

  template <class Badge>
  Badge& AddBadge() {
    Node& holder = canvas.AddChild("Holder", {}, {100, 100});
    return holder.Add<Badge>(Kit::AddDot(holder));
  }
  // At this prologue level the waiting badges may evaluate; the two steps give them time to
  // notice.
  void FinishPrologue() {
    save._TutorialData.PrologLevel = 6;
    driver.Step(2);
  }
  void AddGrowthRow(int key, int gold, int level) {
    GrowthData& row = DataManager::getInstance()._DicGrowthData[key];
    row.Index = key;
    row.Status = 1;
    row.CostType = eItem::Gold;
    row.CostAmount = gold;
    row.RequireLevel = level;
  }
};

TEST_F(Alerts, ABadgeMakesItsFirstEvaluationOnlyAfterThePrologue) {
  save._ViewSkinIndex = {1002};
  auto& badge = AddBadge<UIAlert_Character_SkinNew>();
  badge.SetSkinIndex(1002);
  canvas.Hide();  // the tutorial hides the bar; the wait must outlive that
  driver.Step(3);
  EXPECT_FALSE(badge._IsActive());
  FinishPrologue();
  canvas.Show();
  driver.Step(2);
  EXPECT_TRUE(badge._IsActive());
  EXPECT_TRUE(badge._AlertObj.IsShown());
}

TEST_F(Alerts, ARefreshReachesOnlyShownBadgesAndRunsNoRuleWithoutSubscribers) {
  FinishPrologue();
  AlertManager& alerts = AlertManager::getInstance();
  // With no badge listening, the refresh must not even leave an entry behind for this alert.
  alerts.RefreshListener(eAlert::Home_QuestTapDaily);
  EXPECT_FALSE(alerts._Alerts.contains(eAlert::Home_QuestTapDaily));

  auto& badge = AddBadge<UIAlert_Home_QuestTapDaily>();
  driver.Step(2);
  // The mission stands at 3 of 3 and is unclaimed, which is what lights the badge.
  save._DailyMissions.Add(kMission, MissionSaveData(eMissionType::DailyMission, 1003001, 3, 3));
  badge.node().Hide();
  alerts.RefreshListener(eAlert::Home_QuestTapDaily);
  EXPECT_FALSE(badge._IsActive());  // hidden badges keep their dot
  badge.node().Show();
  EXPECT_TRUE(badge._IsActive());  // until shown: then they take the news they missed
  alerts.RefreshListener(eAlert::Home_QuestTapDaily);
  EXPECT_TRUE(badge._IsActive());
  save._DailyMissions.At(kMission).IsAchieve = true;  // claimed: never again
  alerts.RefreshListener(eAlert::Home_QuestTapDaily);
  EXPECT_FALSE(badge._IsActive());
}

TEST_F(Alerts, GrowthLightsWhenAffordableAndLocksByLevelOnlyAfterItsTutorialBegan) {
  FinishPrologue();
  AddGrowthRow(202001, 100, 10);
  auto& tab = AddBadge<UIAlert_Ability_LobbyBar>();
  // The wallet holds less than the price of 100, so the tab stays dark although the row exists.
  driver.Step(2);
  EXPECT_FALSE(tab._IsActive());
  save.AddItem(eItem::Gold, 100, eGAEventId::Debug);  // the tab listens to the wallet
  EXPECT_TRUE(tab._IsActive());
  EXPECT_TRUE(AlertManager::IsAlertActive(eAlert::Ability_CommonAttack));

  // The row asks for level 10. Before this tutorial begins that demand is ignored, so 100 gold was
  // enough; from here on the level locks it, with the gold unchanged.
  save._TutorialData.GrowthTutoLevel = 1;
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Ability_CommonAttack));
  save._TutorialData.GrowthTutoLevel = 0;
  save._Growth = {202001};  // the place's last row is owned
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Ability_CommonAttack));
}

TEST_F(Alerts, TheShopTabLightsOnTheFirstFrameAfterTheCoolDown) {
  ShopEquipmentBoxData& box = DataManager::getInstance()._DicShopEquipmentBoxData[1];
  box.Serial = 1;
  box.RaffleAdCoolTime = 4;
  // Stamps the free gems and both equipment boxes with the same moment, so that no offer is
  // already past its wait.
  const auto justDrawn = [&] {
    const DateTime now = ServerNow();
    save.SetFreeGemAdsTime(now);
    save.SetShopEquipmentBoxAdsTime(1, now);
    save.SetShopEquipmentBoxAdsTime(2, now);
  };
  justDrawn();
  FinishPrologue();
  auto& tab = AddBadge<UIAlert_Shop_LobbyBar>();
  driver.Step(2);
  EXPECT_FALSE(tab._IsActive());
  justDrawn();
  // Saved times keep whole seconds: count the cool-down from the one that was kept.
  const DateTime coolDownEnds = save.GetShopEquipmentBoxAdsTime(1) + TimeSpan::FromHours(4);
  // Stops one physics step short of the end. The next step lands exactly on it and must not light
  // the tab; the one after goes past it and must.
  driver.clock().Advance(coolDownEnds - ServerNow() - TimeSpan::FromSeconds(kPhysicsStep));
  driver.Step();
  EXPECT_FALSE(tab._IsActive());  // exactly the cool-down is not more than it
  driver.Step();
  EXPECT_TRUE(tab._IsActive());
}

TEST_F(Alerts, AMergeLightsWithEnoughUnlevelledMaterial) {
  EquipmentLevelData& grade1 = DataManager::getInstance()._DicEquipmentLevelData[1];
  grade1.MergeCostType = eEquipmentMerge::SameEquipment;
  grade1.MergeCostCount = 2;
  const auto own = [&](std::string key, int index, int level) {
    Equipment piece;
    piece.Key = key;
    piece.Index = index;
    piece.Grade = 1;
    piece.MainAbility = level;
    save._Equipment.Add(key, piece);
  };
  own("a", 1001, 3);
  own("b", 1001, 1);
  own("c", 2001, 1);  // another piece: no material for a same-piece merge
  // The merge needs two unlevelled copies besides the piece itself: "a" has only "b" so far.
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Character_EquipMerge));
  own("d", 1001, 2);  // levelled: no material either
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Character_EquipMerge));
  own("e", 1001, 1);
  // Now "b" and "e" are both level 1 and match "a", which makes the two pieces of material.
  EXPECT_TRUE(AlertManager::IsAlertActive(eAlert::Character_EquipMerge));
  grade1.MergeCostType = eEquipmentMerge::NotMerge;
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Character_EquipMerge));
}

TEST_F(Alerts, AFloorOpenedEarlyLightsOnItsDateAndAStaleMarkerGoes) {
  services::PreferenceStore& prefs = services::HashedPrefs();
  // The floor is already unlocked in the save, but its date is the start of tomorrow, so the date
  // alone holds the badge back.
  DataManager::getInstance()._DicFloorInfoData[8].UnlockDate = ServerNow().Date().AddDays(1);
  prefs.SetInt(AlertManager::kReadyUnlockFloor, 8);
  save._SaveData.UnlockedFloor = 8;
  save._SaveData.SelectedFloor = 7;
  FinishPrologue();
  auto& cell = AddBadge<UIAlert_Home_FloorSelect>();
  cell.SetFloorIndex(8);
  driver.Step(2);
  EXPECT_FALSE(cell._IsActive());  // not its date yet

  // A full day reaches tomorrow's date whatever the time of day at which the test runs.
  driver.clock().Advance(TimeSpan::FromDays(1));
  AlertManager::getInstance().RefreshListener(eAlert::Home_FloorUnlockDate);
  EXPECT_TRUE(cell._IsActive());

  save._SaveData.UnlockedFloor = 9;  // the marker fell behind
  EXPECT_FALSE(AlertManager::IsAlertActive(eAlert::Home_FloorUnlockDate));
  // Asking the rule also cleans up: a marker for floor 8 is deleted once floor 9 is unlocked.
  EXPECT_FALSE(prefs.HasKey(AlertManager::kReadyUnlockFloor));
}

}  // namespace
}  // namespace pellido
