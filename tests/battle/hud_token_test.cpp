// The level-up token's roulette: what its reel holds, how many upgrades it grants and to which perks, played
// through its buttons.
#include <set>

#include "battle/screens/ui_token_performance_cell.h"
#include "foundation/data/data_manager.h"
#include "support/hud_stage.h"

namespace pellido {
namespace {

// Two sets: the pill gun (active, up to its special level 6) with its vitamin (passive, up to 5), and the stethoscope
// whose partner the player never holds. The candy is the bonus of an exhausted reel.
constexpr int kPills = 101001, kStethoscope = 101002, kVitamin = 102001, kCoat = 102003, kCandy = 103001;
// A weapon without a special form, whose last level is 5, and its partner.
constexpr int kWave = 101005, kTimer = 102005;

void AddPerk(int index, ePerformanceType type, int set, int maxLevel) {
  DataManager& tables = DataManager::getInstance();
  tables._DicPerformanceConditionData[index] = {.Index = index,
                                                .Status = 1,
                                                .Type = type,
                                                .Set = set,
                                                .MaxLevel = maxLevel,
                                                .Special = maxLevel == 6 ? 1 : 0,
                                                .SpecialLevel = maxLevel == 6 ? 6 : 0};
  for (int level = maxLevel == 0 ? 0 : 1; level <= maxLevel; ++level) {
    PerformanceInfoData& row = tables._DicPerformanceInfoData[PerformanceInfoData::KeyOf(index, level)];
    row.Index = index;
    row.Level = level;
    row.Status = 1;
    row.Type = type;
    row.Special = level == 6 ? 1 : 0;
    row.LocalKeyTitle = Format("Perk_{0}", index);
    row.LocalKeyExp = Format("Perk_{0}_Exp", index);
    row.Param01 = static_cast<float>(5 * level);
  }
}

void FillTokenTables() {
  FillSmallRunTables();
  AddPerk(kPills, ePerformanceType::Active, 1, 6);
  AddPerk(kStethoscope, ePerformanceType::Active, 2, 6);
  AddPerk(kVitamin, ePerformanceType::Passive, 1, 5);
  AddPerk(kCoat, ePerformanceType::Passive, 2, 5);
  AddPerk(kCandy, ePerformanceType::Bonus, 9, 0);
  AddPerk(kWave, ePerformanceType::Active, 5, 5);
  AddPerk(kTimer, ePerformanceType::Passive, 5, 5);
}

class TokenTest : public ::testing::Test {
 protected:
  Driver driver;
  HudStage run{driver, FillTokenTables};
  UITokenPerformancePanel& token = run.token;

  TokenTest() { run.StartRun(); }

  int LevelOf(int index) const {
    for (const AbilityPtr& ability : run.players.GetPlayer()._AbilityList) {
      if (ability->_Index == index) return ability->_Level;
    }
    return -1;
  }
  // The pickup's call, then the spin as a player plays it, up to the result.
  void SpinToken() {
    run.ingame.StartPerformanceToken();
    run.stage.Settle();
    driver.Tap("TokenPerformance/Tap");
    driver.RunUntil([&] { return token._ResultContent.IsShown() && token._ResultContent.interactable; }, 5);
  }
};

TEST_F(TokenTest, TheLastLevelOfAPerkWithItsPartnerIsAlwaysGrantedAsItsSpecialForm) {
  run.GivePerformance(kPills, 5);
  run.GivePerformance(kVitamin, 5);  // the partner, already at its top
  SpinToken();
  ASSERT_FALSE(token._PerformanceResultList.empty());
  EXPECT_EQ(token._PerformanceResultList.front().Index, kPills);
  EXPECT_EQ(token._PerformanceResultList.front().Level, UITokenPerformancePanel::kSpecialLevel);
  EXPECT_TRUE(token._ActiveContent.IsShownSelf());
  EXPECT_FALSE(token._PassiveContent.IsShownSelf());

  driver.Tap("TokenPerformance/Result/Window/Confirm");
  run.stage.Settle();
  EXPECT_EQ(LevelOf(kPills), 6);
  EXPECT_EQ(run.ingame._CurrentGameState, eGameState::Performance);  // the short re-entry into the stage
  driver.RunFor(0.6f);
  EXPECT_EQ(run.ingame._CurrentGameState, eGameState::Ingame);
  EXPECT_TRUE(run.stage.IsOpen(ePanelId::Ingame));
}

TEST_F(TokenTest, AWeaponWithoutASpecialFormIsGrantedItsOwnLastLevelAndNeverOneWithoutARow) {
  run.GivePerformance(kPills, 6);
  run.GivePerformance(kWave, 4);
  run.GivePerformance(kTimer, 5);
  SpinToken();
  ASSERT_EQ(token._PerformanceResultList.size(), 1u);
  EXPECT_EQ(token._PerformanceResultList[0].Index, kWave);
  EXPECT_EQ(token._PerformanceResultList[0].Level, 5);
  driver.Tap("TokenPerformance/Result/Window/Confirm");
  run.stage.Settle();
  EXPECT_EQ(LevelOf(kWave), 5);
}

TEST_F(TokenTest, WithoutThePartnerTheLastLevelIsLeftOffAndAnEmptyReelGivesTheBonus) {
  run.GivePerformance(kPills, 5);
  run.GivePerformance(kStethoscope, 6);
  SpinToken();
  EXPECT_EQ(token._PerformanceScrollList.size(), 1u);
  EXPECT_EQ(token._PerformanceScrollList[0].Index, kCandy);
  ASSERT_EQ(token._PerformanceResultList.size(), 1u);
  EXPECT_EQ(token._PerformanceResultList[0].Index, kCandy);
  EXPECT_EQ(token._PerformanceResultList[0].Level, 0);  // the player holds no candy
  EXPECT_TRUE(token._PassiveContent.IsShownSelf());
  EXPECT_FALSE(token._ActiveContent.IsShownSelf());
  EXPECT_EQ(driver.sounds().back(), "upgrade_01");
}

TEST_F(TokenTest, ThePoolsSizeDecidesWhichPrizesCanComeUp) {
  const auto counts = [](int pool) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) seen.insert(UITokenPerformancePanel::DrawUpgradeCount(pool));
    return seen;
  };
  EXPECT_EQ(counts(1), (std::set{1}));
  EXPECT_EQ(counts(2), (std::set{1}));
  EXPECT_EQ(counts(4), (std::set{1, 3}));
  EXPECT_EQ(counts(5), (std::set{1, 3, 5}));
}

TEST_F(TokenTest, APassiveDrawnTwiceRisesTwiceAndIsListedOnceAtItsLastLevel) {
  run.GivePerformance(kPills, 6);
  run.GivePerformance(kCoat, 1);  // four levels to go, and no other perk can rise
  token.BuildLists();
  EXPECT_EQ(token._PerformanceScrollList.size(), 4u);
  std::vector<TokenResult> shown;
  token.DecideUpgrades(3, shown);
  ASSERT_EQ(shown.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[static_cast<size_t>(i)].Index, kCoat);
    EXPECT_EQ(shown[static_cast<size_t>(i)].Level, 2 + i);
  }
  ASSERT_EQ(token._PerformanceResultList.size(), 1u);
  EXPECT_EQ(token._PerformanceResultList[0].Level, 4);
  token.SetResultContent(shown);
  EXPECT_EQ(std::ranges::count_if(token._PassiveCells, [](auto* cell) { return cell->node().IsShownSelf(); }), 3);
}

TEST_F(TokenTest, AnActiveAtItsLastLevelButOneWithoutThePartnerHasNoReelEntry) {
  run.GivePerformance(kPills, 6);
  run.GivePerformance(kStethoscope, 5);
  run.GivePerformance(kVitamin, 3);
  token.BuildLists();
  for (const TokenResult& entry : token._PerformanceScrollList) EXPECT_NE(entry.Index, kStethoscope);
  EXPECT_EQ(token._PerformanceScrollList.size(), 2u);  // the vitamin's two levels
  EXPECT_TRUE(token._PerformanceForceList.empty());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

// A short haul stands over the reel; a full one comes down over it, its title and its button both on the screen.
TEST_F(TokenTest, AFullHaulKeepsItsWholeWindowOnTheScreen) {
  SpinToken();
  const Rect screen = token.node().WorldRect();
  const auto window = [&] { return driver.Find("TokenPerformance/Result/Window").WorldRect(); };
  token.SetResultContent({{kVitamin, 1}});
  driver.Step();
  const Rect small = window();
  token.SetResultContent({{kPills, 2}, {kPills, 3}, {kStethoscope, 1}, {kVitamin, 1}, {kCoat, 1}});
  driver.Step();
  const Rect full = window();
  EXPECT_TRUE(driver.CanTap("TokenPerformance/Result/Window/Confirm"));
  EXPECT_LE(driver.Find("TokenPerformance/Result/Window/Ribbon").WorldRect().max.y, screen.max.y);
  EXPECT_GE(full.min.y, screen.min.y);
  EXPECT_LT(full.min.y, small.min.y);
  EXPECT_GT(full.max.y, small.max.y);
}

}  // namespace
}  // namespace pellido
