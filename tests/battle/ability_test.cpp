/*
 * Drives single abilities through their cycle of Ready, Apply and Used without a battle around
 * them. Rows of data are turned into abilities, Frame feeds them one trigger and then one time
 * step, and Holder supplies the player's numbers and records the triggers raised. That order
 * within a frame is part of what is tested: a timer started by a firing has already lost one step
 * when the test looks at it.
 */
#include "battle/units/ability.h"

#include "battle/units/ability_types.h"
#include "battle/units/unit_status.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"
#include "support/driver.h"

namespace pellido {
namespace {

// Stands in for the player: its numbers are set by the test, and it writes down the triggers it is told of.
struct Holder : AbilityHolder {
  float timerRate = 100, hp = 100, delay = 0.5f;
  int attacks = 0, kills = 0;
  // Kept in the order raised, since some tests depend on which trigger came first.
  std::vector<std::pair<eConditionType, float>> raised;

  float AbilityTimerRate() const override { return timerRate; }
  float HpPercentage() const override { return hp; }
  int AttackCount() const override { return attacks; }
  int KillCount() const override { return kills; }
  float DelayAbilityTimer() const override { return delay; }
  void RaiseTrigger(eConditionType type, float value) override { raised.emplace_back(type, value); }
};

PerformanceInfoData WeaponPerk(float period) {
  PerformanceInfoData row;
  row.Index = 101001;
  row.Level = 1;
  row.AbilityType = eAbilityType::AddWeapon;
  row.AbilityParam = "Syringe";
  row.ConditionType = eConditionType::CheckTimer;
  row.ConditionParam = period;
  // Always ready again after firing, so the timer condition alone decides when the next shot
  // comes.
  row.ResetType = eResetType::AlwaysReady;
  return row;
}

class AbilityTest : public ::testing::Test {
 protected:
  // The player's order within a frame: the clock's trigger, then the ability's own step.
  bool Frame(Ability& ability, eConditionType type, float value, float dt = 0.1f) {
    bool fired = false;
    if (ability.NeedCheckCondition() && ability.CheckCondition(type, value)) {
      // The chance is drawn only after the trigger has passed, and its result is handed to Apply.
      // A failed draw therefore still counts as fired here.
      ability.Apply(holder, ability.CheckConditionRandom());
      fired = true;
    }
    ability.RefreshAbility(holder, dt);
    return fired;
  }
  // The frames, a quarter second each, in which a clock-driven ability fires.
  std::vector<int> FiringFrames(Ability& ability, int frames) {
    // A quarter is exact in binary, so the sums land exactly on the period; steps of 0.1 would
    // drift and could shift a firing by a frame.
    constexpr float kQuarter = 0.25f;
    std::vector<int> firing;
    for (int frame = 0; frame < frames; ++frame) {
      if (Frame(ability, eConditionType::CheckTimer, kQuarter, kQuarter)) firing.push_back(frame);
    }
    return firing;
  }

  Driver driver;  // for the random source
  Holder holder;
};

TEST_F(AbilityTest, AWeaponPerkFiresAtOnceAndThenOnItsScaledPeriod) {
  Ability fast(WeaponPerk(2));
  holder.timerRate = 50;
  // A rate of 50 percent turns the period of 2 into 1 second, which is four quarter-second frames.
  EXPECT_EQ(FiringFrames(fast, 13), (std::vector{0, 4, 8, 12}));  // every second
  EXPECT_EQ(fast._State, Ability::eState::Ready);

  PerformanceInfoData slowRow = WeaponPerk(2);
  slowRow.AttackDuration = 3;
  Ability slow(slowRow);
  // The attack's duration pushes the next firing well past the scaled period: 3.5 seconds are 14
  // frames.
  EXPECT_EQ(FiringFrames(slow, 29), (std::vector{0, 14, 28}));  // every 3.5 s
}

TEST_F(AbilityTest, AnApplicationThatEndsAtOnceRaisesFinishBeforeStart) {
  Ability weapon(WeaponPerk(1));
  Frame(weapon, eConditionType::CheckTimer, 0.1f);
  using Raised = std::pair<eConditionType, float>;
  // With no duration to run, Finish is raised ahead of Start, so a listener must not rely on Start
  // coming first. Both carry the row's Index as their value.
  EXPECT_EQ(holder.raised,
            (std::vector<Raised>{{eConditionType::FinishAbility, 101001}, {eConditionType::StartAbility, 101001}}));
}

TEST_F(AbilityTest, TwoTriggersMustBothPassBetweenTheSameTwoSteps) {
  GrowthData row;
  row.Index = 200100;
  row.AbilityType01 = eAbilityType::HealPackStatic;
  row.ConditionType01 = eConditionType::HitPlayer;
  row.ConditionType02 = eConditionType::KillBoss;
  Ability ability(row);
  // Each Frame ends with a step, which forgets the trigger that had passed. The two direct checks
  // below have no step between them, so the second completes the pair.
  EXPECT_FALSE(Frame(ability, eConditionType::HitPlayer, 0));
  EXPECT_FALSE(Frame(ability, eConditionType::KillBoss, 0));
  EXPECT_TRUE(ability.CheckCondition(eConditionType::HitPlayer, 0) == false);
  EXPECT_TRUE(ability.CheckCondition(eConditionType::KillBoss, 0));
}

TEST_F(AbilityTest, CountingTriggersCountFromWhereTheyWereArmed) {
  GrowthData row;
  row.AbilityType01 = eAbilityType::HealPackStatic;
  row.ConditionType01 = eConditionType::AttackEnemyCount;
  row.ConditionParam01 = 5;
  row.ResetType = eResetType::AlwaysReady;
  Ability fresh(row);
  std::vector<int> passes;
  for (int count = 1; count <= 12; ++count) {
    if (Frame(fresh, eConditionType::AttackEnemyCount, static_cast<float>(count))) passes.push_back(count);
  }
  // Without Ready the count starts from 0, so the multiples of 5 pass.
  EXPECT_EQ(passes, (std::vector{5, 10}));

  Ability armed(row);
  holder.attacks = 12;
  // Ready notes the 12 attacks already made, so the next passes come at 12 + 5 = 17, then 22 and
  // 27.
  armed.Ready(holder);
  passes.clear();
  for (int count = 13; count <= 27; ++count) {
    if (Frame(armed, eConditionType::AttackEnemyCount, static_cast<float>(count))) passes.push_back(count);
  }
  EXPECT_EQ(passes, (std::vector{17, 22, 27}));

  row.ConditionParam01 = 0;  // never: a remainder by 0 is not a number
  Ability never(row);
  EXPECT_FALSE(Frame(never, eConditionType::AttackEnemyCount, 0));
}

TEST_F(AbilityTest, ChancesPassWhenTheParameterReachesTheDraw) {
  const auto passes = [&](eConditionType type, float parameter) {
    GrowthData row;
    row.AbilityType01 = eAbilityType::HealPackStatic;
    // RandomPercentage is a gate behind a trigger, so it goes into the second slot with HitShield
    // before it. The other chances are triggers themselves and take the first slot.
    row.ConditionType01 = type == eConditionType::RandomPercentage ? eConditionType::HitShield : type;
    row.ConditionType02 = type == eConditionType::RandomPercentage ? type : eConditionType::None;
    row.ConditionParam01 = row.ConditionParam02 = parameter;
    Ability ability(row);
    int count = 0;
    for (int i = 0; i < 1000; ++i) {
      const bool passed =
          type == eConditionType::RandomPercentage ? ability.CheckConditionRandom() : ability.IsCheckCondition(0, 0);
      count += passed ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(passes(eConditionType::RandomPercentage, 100), 1000);
  EXPECT_GT(passes(eConditionType::RandomPercentage, 0), 0);  // a draw of 0: one in a hundred
  // At one in a hundred, 1000 tries give about 10 passes, and the limit of 40 leaves ample room
  // for chance.
  EXPECT_LT(passes(eConditionType::RandomPercentage, 0), 40);
  // Unlike the gate above, this trigger never passes at 0.
  EXPECT_EQ(passes(eConditionType::AttackEnemyPercentage, 0), 0);
  // Draws go no higher than 99, so a parameter of 99 already passes each time.
  EXPECT_EQ(passes(eConditionType::KillEnemyPercentage, 99), 1000);
}

TEST_F(AbilityTest, AFailedGateStillUsesTheAbilityUpWithoutEffect) {
  GrowthData row;
  row.Index = 200200;
  row.AbilityType01 = eAbilityType::IncreaseStatusStatic;
  row.AbilityParam01 = "Defence";
  row.ConditionType01 = eConditionType::HitPlayer;
  row.ConditionType02 = eConditionType::RandomPercentage;
  row.ConditionParam02 = -1;  // below every draw
  row.ResetType = eResetType::ResetTimer;
  row.ResetParam = 2;
  Ability ability(row);
  EXPECT_TRUE(Frame(ability, eConditionType::HitPlayer, 0));
  // The draw failed, yet the ability is spent and has to wait out its reset like one that took
  // effect.
  EXPECT_EQ(ability._State, Ability::eState::Used);
  EXPECT_EQ(holder.raised.size(), 2u);
  // The step in the firing frame has already taken 0.1 off the reset time of 2.
  EXPECT_FLOAT_EQ(ability._ResetTimer, 2 - 0.1f);
  // Twenty more steps bring the total to 2.1 seconds, a little over the reset time, so rounding
  // cannot leave the timer just short.
  for (int i = 0; i < 20; ++i) Frame(ability, eConditionType::CheckTimer, 0.1f);
  EXPECT_EQ(ability._State, Ability::eState::Ready);
}

TEST_F(AbilityTest, StacksStopAtTheLimitAndRefiringRestartsTheDuration) {
  EquipmentSubAbilityData row;
  row.Index = 302001;
  row.AbilityType01 = eAbilityType::IncreaseStatusPercentage;
  row.AbilityParam01 = "MoveSpeed";
  row.Ability01Param01 = 10;
  row.ConditionType01 = eConditionType::KillBoss;
  row.AbilityDuration = 1;
  row.AbilityOverlap = 3;
  Ability ability(row);
  // Four firings against a limit of 3: the last adds no stack but still restarts the duration.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Frame(ability, eConditionType::KillBoss, 0, 0.5f));
  }
  EXPECT_EQ(ability._OverlapCount, 3);
  EXPECT_EQ(ability.Stacks(), 3);
  EXPECT_EQ(ability._State, Ability::eState::Apply);
  // Each firing sets the timer back to 1 and the step takes 0.5. Without the restart it would have
  // run out in the second frame.
  EXPECT_FLOAT_EQ(ability._ApplyTimer, 0.5f);
  Frame(ability, eConditionType::CheckTimer, 0, 0.5f);
  EXPECT_EQ(ability._State, Ability::eState::Used);
  EXPECT_EQ(ability._OverlapCount, 3);  // stacks never fall
}

TEST_F(AbilityTest, HitPointRulesEndAnApplicationQuietly) {
  GrowthData row;
  row.Index = 200300;
  row.AbilityType01 = eAbilityType::IncreaseStatusStatic;
  row.AbilityParam01 = "Defence";
  row.ResetType = eResetType::UnderPlayerHpPercentage;
  row.ResetParam = 30;
  Ability ability(row);
  ability.Apply(holder, true);
  EXPECT_EQ(ability._State, Ability::eState::Apply);
  // Drops what the start raised, so the empty list at the end speaks only for how the application
  // ended.
  holder.raised.clear();
  Frame(ability, eConditionType::CheckTimer, 0);
  EXPECT_EQ(ability._State, Ability::eState::Apply);
  // One below the limit of 30. The ability goes straight back to Ready and raises no Finish.
  holder.hp = 29;
  Frame(ability, eConditionType::CheckTimer, 0);
  EXPECT_EQ(ability._State, Ability::eState::Ready);
  EXPECT_TRUE(holder.raised.empty());
}

TEST_F(AbilityTest, EachRowKindFillsItsOwnSlots) {
  PerformanceInfoData perk = WeaponPerk(1);
  perk.AbilityDuration = 9;
  perk.Special = 1;
  perk.AttackSize = 1.5f;
  const Ability fromPerk(perk);
  EXPECT_EQ(fromPerk._Type, Ability::eType::Performance);
  // A perk's own duration of 9 is not taken over.
  EXPECT_EQ(fromPerk._AbilityDuration, 0);
  EXPECT_TRUE(fromPerk._IsSpecial && fromPerk._IsDisplay);
  EXPECT_EQ(fromPerk._AttackSize, 1.5f);
  // "Syringe" names a weapon, not a status, so the status slot stays None.
  EXPECT_EQ(fromPerk._AbilityParamUnitStatus[0], eUnitStatus::None);

  GrowthData growth;
  growth.Index = 201000;
  growth.AbilityParam01 = "MoveSpeed";
  growth.ConditionType03 = eConditionType::KillBoss;
  growth.ConditionParam03 = 4;
  const Ability fromGrowth(growth);
  EXPECT_EQ(fromGrowth._Type, Ability::eType::Growth);
  EXPECT_EQ(fromGrowth._AbilityParamUnitStatus[0], eUnitStatus::MoveSpeed);
  EXPECT_EQ(fromGrowth._ConditionType[2], eConditionType::KillBoss);
  EXPECT_EQ(fromGrowth._ConditionParam[2], 4);
  EXPECT_FALSE(fromGrowth._IsDisplay);

  EquipmentSubAbilityData sub;
  sub.AbilityType03 = eAbilityType::ApplyAttackStatusStatic;
  sub.AbilityParam03 = "movespeed";
  sub.Ability03Param01 = 1, sub.Ability03Param02 = 2, sub.Ability03Param03 = 3;
  const Ability fromSub(sub);
  EXPECT_EQ(fromSub._AbilityType[2], eAbilityType::ApplyAttackStatusStatic);
  // The number in the name picks the parameter and the index picks the ability slot, so this is
  // the third parameter of the third ability.
  EXPECT_EQ(fromSub._AbilityParam03[2], 3);
  // Status names are matched with their case: "movespeed" is not MoveSpeed.
  EXPECT_EQ(fromSub._AbilityParamUnitStatus[2], eUnitStatus::None);

  SkinData skin;
  skin.Index = 2005;
  skin.AbilityParam = "8";
  skin.Param = 0.5f;
  const Ability fromSkin(skin);
  // A skin's ability does not keep the row's Index: 2005 becomes 303005. Its status also comes
  // from a number in text form, "8", rather than from a name.
  EXPECT_EQ(fromSkin._Index, 303005);
  EXPECT_EQ(fromSkin._Type, Ability::eType::Equipment);
  EXPECT_EQ(fromSkin._AbilityParam01[0], 0.5f);
  EXPECT_EQ(fromSkin._AbilityParamUnitStatus[0], eUnitStatus::MoveSpeed);
}

}  // namespace
}  // namespace pellido
