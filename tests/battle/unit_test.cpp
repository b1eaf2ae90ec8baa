/*
 * Checks the rules that units share: critical hits, percentage heals, and crowd control with its
 * timers, merge rules and markers. Each test puts one or two Dummy units on a BattleStage, adds
 * crowd control, and lets the stage run so that the entries tick and expire. The effects come back
 * through the virtual Hit and Heal, where Dummy writes them down. The list of entries and the
 * markers shown for them are kept apart, so tests check both.
 */
#include "battle/units/unit.h"

#include "battle/battle_stage.h"
#include "battle/units/unit_status.h"

namespace pellido {
namespace {

// A unit that keeps a record of what happened to it, and steps its crowd control every frame.
class Dummy : public Unit {
 public:
  Dummy() { SetTicking(true); }

  using Unit::Hit;
  // Overriding one overload hides the base's others, so the using line above is needed for calls
  // that pass an attacker. Those calls end up here with the damage and type already worked out.
  void Hit(std::string_view weapon, float hit, eDamageHitType type) override {
    hits.push_back({std::string(weapon), hit, type});
    _NowHp -= hit;
  }
  // Only noted, with _NowHp left as it is, so tests compare the amounts asked for and not a
  // resulting health.
  void Heal(float heal, bool) override { heals.push_back(heal); }

  struct Taken {
    std::string weapon;
    float hit;
    eDamageHitType type;
  };
  std::vector<Taken> hits;
  std::vector<float> heals;

 private:
  void OnTick() override { CrowdControl(); }
};

class UnitTest : public ::testing::Test {
 protected:
  Dummy& Add(Vec2 at = {}) { return stage.root().AddChild("Dummy", at).Add<Dummy>(); }
  // Asks the unit's effects, not its list of entries: a kind can have several entries and still
  // one marker.
  bool Marked(Dummy& unit, eCrowdControl type) const {
    return unit._CrowdControlEffect._CrowdControlEffects.Contains(type);
  }

  BattleStage stage;
};

TEST_F(UnitTest, CriticalChanceIsAPercentageAgainstADrawOfOneTo99) {
  Dummy& target = Add();
  Dummy& attacker = Add();
  attacker._OverallBulletPower = 10;
  // Fires 300 hits at a given chance and counts the critical ones. The list is cleared first so
  // that rounds do not add up.
  const auto criticals = [&](float chance) {
    attacker._OverallCriticalPercentage = chance;
    target.hits.clear();
    for (int i = 0; i < 300; ++i) target.Hit("Arrow", attacker, 1.5f);
    return std::ranges::count(target.hits, eDamageHitType::CriticalHit, &Dummy::Taken::type);
  };
  EXPECT_EQ(criticals(0), 0);
  EXPECT_EQ(criticals(100), 300);
  // The draw is random, so only a range can be asked for. Around 150 are expected with a standard
  // deviation near 9, which puts both bounds more than five deviations away.
  const auto someCriticals = criticals(50);
  EXPECT_GT(someCriticals, 100);
  EXPECT_LT(someCriticals, 200);
  // 10 power times 1.5. The first hit may or may not be critical, and the damage handed over is 15
  // either way.
  EXPECT_EQ(target.hits.front().hit, 15);
  EXPECT_EQ(target.hits.front().weapon, "Arrow");
}

TEST_F(UnitTest, PercentHealsRoundHalvesToEven) {
  Dummy& unit = Add();
  // Ten per cent of 25 is 2.5 and goes down to 2, while 3.5 goes up to 4. Rounding halves upwards
  // would give 3 for the first.
  for (const auto& [hp, healed] : {std::pair{25.f, 2.f}, {35.f, 4.f}, {100.f, 10.f}}) {
    unit._OverallHp = hp;
    unit.heals.clear();
    unit.HealPercenpage(10, false);
    EXPECT_EQ(unit.heals, std::vector{healed}) << hp;
  }
}

TEST_F(UnitTest, SlowsAddUpOnMoveSpeedOnly) {
  Dummy& unit = Add();
  unit._OriginMoveSpeed = 2;
  unit._OriginDefence = 4;
  unit._OriginHp = 30;
  unit.AddCrowdControl(eCrowdControl::Slow, -0.3f, 5, eCrowdControlCondition::AddItem);
  unit.AddCrowdControl(eCrowdControl::Slow, -0.2f, 5, eCrowdControlCondition::AddItem);
  // The two slows sum to -0.5, and 2 * (1 - 0.5) = 1. Applied one after the other they would give
  // 1.12.
  EXPECT_FLOAT_EQ(unit.OverallStatus(eUnitStatus::MoveSpeed), 1);
  EXPECT_EQ(unit.OverallStatus(eUnitStatus::Defence), 4);
  EXPECT_EQ(unit.GetOriginStatus(eUnitStatus::Hp), 30);
  EXPECT_EQ(unit.GetOriginStatus(eUnitStatus::BossDamageRate), 0);  // a player's stat
  // Now the sum is -1.2, so the speed is 2 * (1 - 1.2) = -0.4: it is not held at zero, and code
  // that uses it must expect a negative value.
  unit.AddCrowdControl(eCrowdControl::Slow, -0.7f, 5, eCrowdControlCondition::AddItem);
  EXPECT_LT(unit.OverallStatus(eUnitStatus::MoveSpeed), 0);
}

TEST_F(UnitTest, DamageOverTimeTicksAfterEachFullPeriodWithTheWholePart) {
  Dummy& unit = Add();
  // 7.9 damage every 0.5 s for 1.2 s. Ticks fall at 0.5 and 1.0; the next would be at 1.5, after
  // the end. Each deals 7, the fraction being dropped.
  unit.AddCrowdControl(eCrowdControl::DamageOverTime, 7.9f, 0.5f, 1.2f, eCrowdControlCondition::AddItem);
  EXPECT_TRUE(Marked(unit, eCrowdControl::DamageOverTime));
  stage.RunFor(0.45f);
  EXPECT_TRUE(unit.hits.empty());
  stage.RunFor(1);
  ASSERT_EQ(unit.hits.size(), 2u);
  EXPECT_EQ(unit.hits[0].hit, 7);
  EXPECT_EQ(unit.hits[0].weapon, "DamageOverTime");
  EXPECT_TRUE(unit._CrowdControlList.empty());
  EXPECT_FALSE(Marked(unit, eCrowdControl::DamageOverTime));
}

TEST_F(UnitTest, HealsOverTimeGoThroughTheUnitsHeal) {
  Dummy& unit = Add();
  unit._OverallHp = 50;
  unit.AddCrowdControl(eCrowdControl::HealOverTime, 3, 0.25f, 0.6f, eCrowdControlCondition::AddItem);
  unit.AddCrowdControl(eCrowdControl::HealPercentageOverTime, 10, 0.4f, 0.5f, eCrowdControlCondition::AddItem);
  stage.RunFor(1);
  // The fixed heal ticks at 0.25 and 0.5. Between them, at 0.4, comes ten per cent of 50, which is
  // 5; its own time ends before a second tick.
  EXPECT_EQ(unit.heals, (std::vector<float>{3, 5, 3}));
}

TEST_F(UnitTest, AMarkerStaysUntilTheLastEntryOfItsKindEnds) {
  Dummy& unit = Add();
  unit.AddCrowdControl(eCrowdControl::Stun, 0.5f, eCrowdControlCondition::AddItem);
  unit.AddCrowdControl(eCrowdControl::Stun, 1, eCrowdControlCondition::AddItem);
  // Two stuns but a single marker node, shared by the kind.
  EXPECT_EQ(unit.node().ChildCount(), 1);
  EXPECT_TRUE(unit.IsMoveBlock() && unit.IsFireBlock());
  // The first stun has ended at 0.5 s and the second lasts until 1 s, so the marker must outlive
  // the entry that brought it.
  stage.RunFor(0.75f);
  EXPECT_EQ(unit._CrowdControlList.size(), 1u);
  EXPECT_TRUE(Marked(unit, eCrowdControl::Stun));
  stage.RunFor(0.5f);
  EXPECT_FALSE(Marked(unit, eCrowdControl::Stun));
  EXPECT_EQ(unit.node().ChildCount(), 0);
  EXPECT_FALSE(unit.IsMoveBlock() || unit.IsFireBlock());
}

TEST_F(UnitTest, MergeRulesMeetTheFirstEntryOfTheKind) {
  Dummy& unit = Add();
  unit.AddCrowdControl(eCrowdControl::Slow, -0.5f, 2, eCrowdControlCondition::SetOverTime);  // none yet: a new one
  ASSERT_EQ(unit._CrowdControlList.size(), 1u);
  // Later merges are read through this reference. It is not used again after the final AddItem,
  // which grows the list.
  auto& first = unit._CrowdControlList.front();
  // SetOverTime replaces the remaining time, 2 by 3, and ignores the new strength.
  unit.AddCrowdControl(eCrowdControl::Slow, -0.1f, 3, eCrowdControlCondition::SetOverTime);
  EXPECT_EQ(first._OverTimeTimer, 3);
  EXPECT_EQ(first._EffectValue, -0.5f);
  // AddOverTime lengthens only what remains, 3 + 1 = 4; the entry's full time stays 3.
  unit.AddCrowdControl(eCrowdControl::Slow, 0, 1, eCrowdControlCondition::AddOverTime);
  EXPECT_EQ(first._OverTimeTimer, 4);
  EXPECT_EQ(first._OverTime, 3);
  // SetItem takes over both strength and time, where the two rules before kept the old strength.
  unit.AddCrowdControl(eCrowdControl::Slow, -0.2f, 1, eCrowdControlCondition::SetItem);
  EXPECT_EQ(first._EffectValue, -0.2f);
  EXPECT_EQ(first._OverTime, 1);
  EXPECT_EQ(unit._CrowdControlList.size(), 1u);
  unit.AddCrowdControl(eCrowdControl::Slow, -0.2f, 1, eCrowdControlCondition::AddItem);
  EXPECT_EQ(unit._CrowdControlList.size(), 2u);
}

TEST_F(UnitTest, AnEndlessEntryLastsUntilRemovedAndTheDeadTakeNothing) {
  Dummy& unit = Add();
  unit.AddCrowdControl(eCrowdControl::FireBlock, CrowdControl::kEndless, eCrowdControlCondition::AddItem);
  unit.AddCrowdControl(eCrowdControl::Sleep, 1, eCrowdControlCondition::AddItem);
  // Long enough for the one-second sleep to be gone. What remains is the endless block, which
  // stops firing but not moving.
  stage.RunFor(30);
  EXPECT_TRUE(unit.IsFireBlock());
  EXPECT_FALSE(unit.IsMoveBlock());
  unit.RemoveCrowdControl(eCrowdControl::FireBlock);
  EXPECT_FALSE(unit.IsFireBlock());
  EXPECT_EQ(unit.node().ChildCount(), 0);
  unit._IsDead = true;
  unit.AddCrowdControl(eCrowdControl::Stun, 1, eCrowdControlCondition::AddItem);
  EXPECT_TRUE(unit._CrowdControlList.empty());
}

TEST_F(UnitTest, AKnockbackIntoAWallKeepsItsOtherPart) {
  Dummy& unit = Add({24.5f, 0});
  // The direction is used as it is, not shortened to length 1: 6 units a second for 0.5 s gives 3
  // along y. Along x the same push would end at 27.5, beyond the border at 25.
  unit.AddCrowdControl(eCrowdControl::Knockback, Vec2{1, 1}, 6, 0.5f, eCrowdControlCondition::AddItem);
  EXPECT_TRUE(unit.IsMoveBlock());
  stage.RunFor(0.5f);
  EXPECT_GT(unit.Position().x, 24.8f);  // the step that would reach the border is dropped
  EXPECT_LT(unit.Position().x, 25);
  EXPECT_NEAR(unit.Position().y, 3, 0.11f);
}

TEST_F(UnitTest, ATickThatClearsTheListEndsTheWalkSafely) {
  struct Fragile : Dummy {
    void Hit(std::string_view weapon, float hit, eDamageHitType type) override {
      Dummy::Hit(weapon, hit, type);
      // Empties the list from inside a damage tick, while the unit is still stepping through that
      // list.
      ClearCrowdControl();
    }
  };
  Fragile& unit = stage.root().AddChild("Fragile").Add<Fragile>();
  unit.AddCrowdControl(eCrowdControl::DamageOverTime, 5, 0.1f, 1, eCrowdControlCondition::AddItem);
  // A second entry behind the first, so that the walk would have gone on to it. After the clear
  // there must be no further tick and no marker left.
  unit.AddCrowdControl(eCrowdControl::Stun, 1, eCrowdControlCondition::AddItem);
  stage.RunFor(0.2f);
  EXPECT_EQ(unit.hits.size(), 1u);
  EXPECT_TRUE(unit._CrowdControlList.empty());
  EXPECT_EQ(unit.node().ChildCount(), 0);
}

}  // namespace
}  // namespace pellido
