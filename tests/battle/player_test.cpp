/*
 * Checks how the player takes hits, holds abilities, adds up stats, obeys crowd control, steers
 * and collects loot. The fixture readies the player on a RunStage without starting a run, so tests
 * call the player's routines themselves and step the driver when time has to pass. Most build an
 * ability from a growth row, add it, and then read the player's fields and the ability's _State.
 * GoogleTest makes a new fixture for each test, so nothing held carries over.
 */
#include "battle/run/background_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/run_stage.h"
#include "battle/units/ability_types.h"
#include "battle/units/unit_status.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"

namespace pellido {
namespace {

// A held ability of one effect and one trigger, or none, that lasts while applied.
AbilityPtr Held(eAbilityType type, std::string param, float amount, eConditionType trigger = eConditionType::None) {
  GrowthData row;
  // Every ability made here has the same index, yet two of them are held side by side, as the
  // shield test needs.
  row.Index = 200500;
  row.AbilityType01 = type;
  row.AbilityParam01 = std::move(param);
  row.Ability01Param01 = amount;
  row.ConditionType01 = trigger;
  return std::make_shared<Ability>(row);
}

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    run.ingame._CurrentFloorIndex = IngameManager::kTutorialFloor;  // no dodge draws unless a test wants them
    run.players.GameReset();
    run.player.GameStart();
  }

  RunStage run;
  Player& player = run.player;
};

TEST_F(PlayerTest, DefenceTakesOffButEveryHitCostsAtLeastOne) {
  // Worked through: 10 - 3 = 7; 10 - 20 is below zero, so the floor of 1 applies; 0.5 against no
  // defence is raised to 1.
  for (const auto& [hit, defence, lost] : {std::tuple{10.f, 3.f, 7.f}, {10.f, 20.f, 1.f}, {0.5f, 0.f, 1.f}}) {
    player._NowHp = 100;
    player._OverallDefence = defence;
    // The hit of the round before leaves the player invincible, and this round's hit would then
    // cost nothing.
    player._IsInvi = false;
    player.Hit("Spit", hit, eDamageHitType::Hit);
    EXPECT_EQ(100 - player._NowHp, lost) << hit << " against " << defence;
  }
  // The short invincibility after a hit keeps a second one off, and a shorter one does not cut a longer short.
  player.Hit("Spit", 10, eDamageHitType::Hit);
  // The last round ended on 100 - 1 = 99 and no frame has run since, so the invincibility still
  // holds and the 10 is not taken.
  EXPECT_EQ(player._NowHp, 99);
  player.SetInvincible(3, false);
  player.SetInvincible(0.2f, false);
  EXPECT_EQ(player._InvincibleTimer, 3);
}

TEST_F(PlayerTest, OneHitUsesUpEveryShieldWithoutTheHitTriggers) {
  player.AddAbility(Held(eAbilityType::AddShield, "", 0));
  player.AddAbility(Held(eAbilityType::AddShield, "", 0));
  const AbilityPtr onHit = Held(eAbilityType::HealPackStatic, "", 1, eConditionType::HitPlayer);
  const AbilityPtr onShield = Held(eAbilityType::HealPackStatic, "", 1, eConditionType::HitShield);
  player.AddAbility(onHit);
  player.AddAbility(onShield);
  // Makes sure that the shields, and not invincibility, are what stops the hit.
  player._IsInvi = false;
  player.Hit("Spit", 50, eDamageHitType::Hit);
  EXPECT_EQ(player._NowHp, 100);
  EXPECT_EQ(player._AbilityList[0]->_State, Ability::eState::Used);
  EXPECT_EQ(player._AbilityList[1]->_State, Ability::eState::Used);
  // Hit points stay at 100 although onShield heals 1, so they cannot tell which trigger fired; the
  // states can. A hit that a shield takes fires HitShield and leaves HitPlayer ready.
  EXPECT_EQ(onHit->_State, Ability::eState::Ready);
  EXPECT_EQ(onShield->_State, Ability::eState::Used);
  // The long invincibility, 3 seconds in the stage's config, where an ordinary flinch gives 0.2.
  EXPECT_EQ(player._InvincibleTimer, 3);
  EXPECT_TRUE(player._Figure._ShieldUsedEffect.IsShownSelf());
}

TEST_F(PlayerTest, EnduringLeavesOneHitPointAndTheRunGoesOn) {
  // The heal amount is 0, so the one hit point left comes from enduring and not from healing.
  player.AddAbility(Held(eAbilityType::HealPackStatic, "", 0, eConditionType::EndurePlayer));
  player.Hit("Spit", 500, eDamageHitType::Hit);
  EXPECT_EQ(player._NowHp, 1);
  EXPECT_FALSE(player._IsDead);
  EXPECT_TRUE(player._IsInviEffect);
  EXPECT_EQ(player._InvincibleTimer, 3);
}

TEST_F(PlayerTest, ADodgeStillFlinchesAndFiresTheHitTriggers) {
  // Leaves the tutorial floor so that dodges are drawn, and a dodge of 100 makes the draw certain.
  run.ingame._CurrentFloorIndex = 1;
  player._OverallDodge = 100;
  const AbilityPtr onHit = Held(eAbilityType::HealPackStatic, "", 1, eConditionType::HitPlayer);
  player.AddAbility(onHit);
  player.Hit("Spit", 50, eDamageHitType::Hit);
  EXPECT_EQ(player._NowHp, 100);
  // Unlike a shield, a dodge costs no hit points but still counts as a hit for HitPlayer.
  EXPECT_EQ(onHit->_State, Ability::eState::Used);
  EXPECT_FLOAT_EQ(player._InvincibleTimer, 0.2f);
  EXPECT_THAT(run.driver.sounds(), testing::Contains("damage"));
}

TEST_F(PlayerTest, AHigherLevelTakesThePlaceOfTheLowerAndABonusIsNotKept) {
  player.ChoosePerformance(kWeaponPerk, 1);
  // Added between the two levels to show that level 2 goes into the slot of level 1, at index 0,
  // rather than to the end of the list.
  player.AddAbility(Held(eAbilityType::IncreaseStatusStatic, "Defence", 2));
  player.ChoosePerformance(kWeaponPerk, 2);
  ASSERT_EQ(player._AbilityList.size(), 2u);
  EXPECT_EQ(player._AbilityList[0]->_Level, 2);
  player._NowHp = 50;
  player.ChoosePerformance(kHealBonus, 0);
  // The bonus heals its 20 at once, 50 + 20 = 70, and the list stays at two entries.
  EXPECT_EQ(player._NowHp, 70);
  EXPECT_EQ(player._AbilityList.size(), 2u);
}

TEST_F(PlayerTest, APerkLevelWithoutARowGrantsNothingAndKeepsWhatIsHeld) {
  player.ChoosePerformance(kWeaponPerk, 1);
  // Announced before the call that raises it. The error is still recorded, hence the count of one
  // more below. The stage has rows for levels 1 and 2 only, so level 99 finds none.
  run.driver.ExpectError("No perk");
  const size_t before = run.driver.errors().size();
  player.ChoosePerformance(kWeaponPerk, 99);
  EXPECT_EQ(run.driver.errors().size(), before + 1);
  ASSERT_EQ(player._AbilityList.size(), 1u);
  EXPECT_EQ(player._AbilityList[0]->_Level, 1);
}

TEST_F(PlayerTest, StatsComeFromTheAppliedAbilities) {
  EquipmentMainAbilityData main;
  main.Index = 301100;
  main.AbilityType = eAbilityType::IncreaseStatusStatic;
  main.AbilityDetails = "BulletPower";
  player.AddAbility(std::make_shared<Ability>(main, 10.f));
  player.AddAbility(Held(eAbilityType::IncreaseStatusStatic, "EquipAtkRate", 50));
  player.AddAbility(Held(eAbilityType::IncreaseStatusPercentage, "MoveSpeed", 20));
  player.RefreshStatus();
  // EquipAtkRate 50 scales only the equipment's share: 10 * 1.5 = 15, on top of the player's own
  // 10, gives 25.
  EXPECT_FLOAT_EQ(player._OverallBulletPower, 10 + 15);  // the equipment's 10 weighed by a rate of 150
  EXPECT_FLOAT_EQ(player._OverallMoveSpeed, 1.2f);
  player.AddCrowdControl(eCrowdControl::Slow, -0.5f, 1, eCrowdControlCondition::AddItem);
  player.RefreshStatus();
  // The slow multiplies the raised speed: 1.2 * (1 - 0.5) = 0.6. Adding the two changes together
  // would give 0.7.
  EXPECT_FLOAT_EQ(player._OverallMoveSpeed, 0.6f);
}

TEST_F(PlayerTest, HitPointAbilitiesRaiseTheCurrentHitPointsToo) {
  player._NowHp = 60;
  player.AddAbility(Held(eAbilityType::IncreaseStatusStatic, "Hp", 40));
  // From 60 of 100 to 100 of 140: the 40 goes on both numbers, so the 40 hit points lost before
  // stay lost.
  EXPECT_EQ(player._OverallHp, 140);
  EXPECT_EQ(player._NowHp, 100);
}

TEST_F(PlayerTest, AnHpRuleEndsAnApplicationOnTheShareOfHitPointsLeft) {
  AbilityPtr whileHealthy = Held(eAbilityType::IncreaseStatusStatic, "Defence", 5);
  // The reset rule is set on the ability before it is added, as Held takes no argument for it.
  whileHealthy->_ResetType = eResetType::UnderPlayerHpPercentage;
  whileHealthy->_ResetParam = 30;
  player.AddAbility(whileHealthy);
  ASSERT_EQ(whileHealthy->_State, Ability::eState::Apply);
  // With 100 hit points the share equals the number: 35 is above the limit of 30, and 29 is below
  // it. An ended application goes back to Ready, not to Used.
  player._NowHp = 35;
  player.RefreshAbility();
  EXPECT_EQ(whileHealthy->_State, Ability::eState::Apply);
  EXPECT_FLOAT_EQ(run.players.GetPlayerHpPercentage(), 35);
  player._NowHp = 29;
  player.RefreshAbility();
  EXPECT_EQ(whileHealthy->_State, Ability::eState::Ready);
}

TEST_F(PlayerTest, TheDebugFireBlockHoldsUntilToggledOff) {
  player.AttackBlockMode();
  // 300 frames are five seconds at 60 a second. CrowdControl is called by hand since no run is
  // under way, and it would drop an entry whose time had run out.
  for (int frame = 0; frame < 300; ++frame) {
    run.driver.Step();
    player.CrowdControl();
  }
  EXPECT_TRUE(player.IsAttackBlock()) << "an endless entry";
  EXPECT_TRUE(player._AttackBlockMode);
  // The second call takes the entry away at once, with no frame in between.
  player.AttackBlockMode();
  EXPECT_FALSE(player.IsAttackBlock());
  EXPECT_FALSE(player._AttackBlockMode);
  EXPECT_TRUE(player._CrowdControlList.empty());
}

TEST_F(PlayerTest, SteeringFollowsTheJoystickAndStopsAtOnceWhenMovementIsOff) {
  run.stage.ui.node().Hide();  // the lobby would take the touch; in a run the HUD lets it through
  run.players.SetPlayerMove(true);
  player.RefreshStatus();
  const Vec2 centre = run.driver.Find("JoystickCanvas").WorldRect().Centre();
  run.driver.Press(centre);
  run.driver.Move(centre + Vec2{200, 0});
  for (int frame = 0; frame < 30; ++frame) {
    player.GameRoutine();
    run.driver.Step();
  }
  // One frame's travel is 5 / 60, about 0.083, so the margin of 0.1 allows for a start one frame
  // late.
  EXPECT_NEAR(player.Position().x, 2.5f, 0.1f);  // half a second at 5 units a second
  EXPECT_EQ(player._Figure._Skeleton.Current(0), "Pellido_Idle_04");
  run.players.SetPlayerMove(false);
  // The touch is still held here, so only the switch from SetPlayerMove can be what stops the
  // player.
  const float stopped = player.Position().x;
  player.GameRoutine();
  EXPECT_EQ(player.Position().x, stopped);
  run.driver.Release();
}

TEST_F(PlayerTest, ItemEffectsJoinTheRunsLootOneEntryPerKindIndexAndGrade) {
  GrowthData row;
  row.AbilityType01 = eAbilityType::AddItem;
  row.AbilityParam01 = "Gold";
  row.Ability01Param01 = 40.9f;  // whole amounts only
  player.AddAbility(std::make_shared<Ability>(row));
  player.AddAbility(std::make_shared<Ability>(row));
  run.ingame.AddDropItem(Item(eItem::Gold, 5, 0, 2));
  ASSERT_EQ(run.ingame._DropItem.size(), 2u);
  // Each grant is cut to 40 before it is added, so the sum is 80; cutting the total of 81.8 would
  // give 81. The 5 of grade 2 forms an entry of its own and is not in GetDropItemGold.
  EXPECT_EQ(run.ingame._DropItem[0].Amount, 80);
  EXPECT_EQ(run.ingame._DropItem[0].Grade, 1);
  EXPECT_EQ(run.ingame.GetDropItemGold(), 80);
  EXPECT_EQ(run.hud().collectedItems, 2) << "each grant flies to the loot counter";
}

TEST_F(PlayerTest, APlayerCrowdControlEffectStunsAndRefreshesOneEntry) {
  GrowthData row;
  row.AbilityType01 = eAbilityType::ApplyPlayerCrowdControl;
  row.AbilityParam01 = "Stun";
  row.Ability01Param01 = 2;  // seconds
  player.AddAbility(std::make_shared<Ability>(row));
  EXPECT_TRUE(player.IsMoveBlock() && player.IsFireBlock());
  EXPECT_THAT(run.driver.sounds(), testing::Contains("stun"));
  EXPECT_FLOAT_EQ(player._CrowdControlList.front()._OverTimeTimer, 2);
  // The same effect again must update the entry already there; a second one would fail the count
  // below.
  player.AddAbility(std::make_shared<Ability>(row));  // SetItem: still one entry
  EXPECT_EQ(player._CrowdControlList.size(), 1u);
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

TEST_F(PlayerTest, TheCrowdCanShoveThePlayerAlongAWallButNotThroughIt) {
  // Starts outside two walls at once, 2 past the right and 1 below the bottom. One GameRoutine
  // must bring the player back inside, still close to the right wall and not somewhere in the
  // middle.
  player.node().position = {BackgroundManager::_Right + 2, BackgroundManager::_Down - 1};  // as a push-out leaves it
  player.GameRoutine();
  EXPECT_LT(player.Position().x, BackgroundManager::_Right);
  EXPECT_GT(player.Position().x, BackgroundManager::_Right - 0.1f);
  EXPECT_GT(player.Position().y, BackgroundManager::_Down);
  EXPECT_FALSE(BackgroundManager::IsBackgroundOverPosition(player.Position()));
}

}  // namespace
}  // namespace pellido
