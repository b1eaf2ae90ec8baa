/*
 * Fires the weapons and their bullets one kind at a time and checks whom they hit, how often, and
 * when they leave the field. A test either equips a perk, which goes through the player's weapon,
 * or calls Shoot to spawn one bullet from its template with parameters of its own. The driver then
 * advances the run, and the outcome is read from the targets' recorded hits, their crowd control,
 * or the bullets still shown. Headings are in degrees: 0 points up, 90 to the left and -90 to the
 * right.
 */
#include <set>

#include "battle/enemies/enemy_base.h"
#include "battle/run/camera_manager.h"
#include "battle/weapon_stage.h"
#include "battle/weapons/aimed_weapons.h"
#include "battle/weapons/area_weapons.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/bullets/arrow_bullet.h"
#include "battle/weapons/bullets/bandage_bullet.h"
#include "battle/weapons/bullets/laser_bullet.h"
#include "battle/weapons/bullets/scissor_bullets.h"
#include "battle/weapons/bullets/splitting_bullet.h"
#include "battle/weapons/companion_weapons.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/enemy_data.h"
#include "foundation/data/equipment_data.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

using Params = std::vector<float>;

// Adds to the weapon stage the helpers for shots made by hand and for two sorts of victim: targets
// that record their hits, and real enemies made by the EnemyManager where death or being a boss
// matters.
class WeaponKindTest : public WeaponTest {
 protected:
  // A shot of the character's made by hand, with parameters of its own.
  Bullet& Shoot(const BulletTemplate& recipe, Vec2 at, float heading, float speed, Params params, float duration = 1) {
    Bullet& shot = recipe.Spawn(bullets(), at, heading, 1);
    // Tests rely on these fixed values: the name "Test" is what a weapon bonus must be addressed
    // to, 2 multiplies the player's power, and 0.25 is the period of the poison.
    shot.SetBullet("Test", true, speed, 2, duration, 0.5f, 0.25f, std::make_shared<Params>(std::move(params)), false,
                   &player);
    return shot;
  }
  // Adds up hits over the whole group, so a germ struck twice counts as two.
  static int Hits(const std::vector<Target*>& targets) {
    size_t hits = 0;
    for (const Target* target : targets) hits += target->hits.size();
    return static_cast<int>(hits);
  }
  std::vector<Target*> Cluster(Vec2 centre, int count) {
    std::vector<Target*> cluster;
    for (int i = 0; i < count; ++i) {
      // Places them on a circle of radius 0.3, 72 degrees apart. Five make a full ring; a sixth
      // would stand on the first.
      cluster.push_back(&AddTarget(centre + DirectionOf(72.f * static_cast<float>(i)) * 0.3f));
    }
    return cluster;
  }
  // A real germ, for the rules that only enemies know of.
  EnemyBase& Germ(Vec2 at, bool isBoss = false) {
    EnemyData& row = DataManager::getInstance()._DicEnemyData[10001];
    row.Index = 10001;
    row.Status = 1;
    // Multipliers of 1 in the row, for ordinary germs and bosses alike, leave the figures given to
    // AddEnemy unscaled.
    row.PowerMultiply = row.BulletPowerMultiply = row.BossPowerMultiply = 1;
    row.MoveSpeed = row.BossMoveSpeed = 1;
    EnemyBase* enemy = EnemyManager::getInstance().AddEnemy(at, 10001, 100, 5, 0, 1, 1, isBoss, 0, 0);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
};

TEST_F(WeaponKindTest, TheScreenCrossingCutFellsOrdinaryGermsAndPassesOverBossesAndTheInvincible) {
  const CameraManager& camera = CameraManager::getInstance();
  const Vec2 half{camera._Width() / 2, camera._Height() / 2};
  // All three stand on the diagonal from the view's centre to its top-right corner, at 0.3, 0.5
  // and 0.7 of the way, so the cut passes over each of them.
  EnemyBase& germ = Germ(camera._CameraPosition() + half * 0.3f);
  EnemyBase& boss = Germ(camera._CameraPosition() + half * 0.5f, true);
  EnemyBase& shielded = Germ(camera._CameraPosition() + half * 0.7f);
  shielded._IsInvi = true;

  auto& scissor = dynamic_cast<PlayerWeaponMedicalScissor&>(*player.GetWeapon("MedicalScissor"));
  // No blades of its own, only a cut every half second at 40 units a second.
  AbilityPtr perk = WeaponPerk("MedicalScissor", 0, 0.5f, 40, true);
  perk->_AbilityParam03[0] = 1;
  Equip(perk);
  // Just past the first half second. The cool time counts up and starts again with each cut, so a
  // value near zero shows that one has been fired.
  run.driver.RunFor(0.52f);
  EXPECT_LT(scissor._AllKillCoolTime, 0.1f);
  // Searches the shots for the cut among whatever else is in the air, and gives null if there is
  // none; the assertion below comes before the first use.
  const auto* cut = [&]() -> const AllKillMedicalScissorBullet* {
    for (Bullet* shot : Shots()) {
      if (auto* found = dynamic_cast<AllKillMedicalScissorBullet*>(shot)) return found;
    }
    return nullptr;
  }();
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->_EndPoint, camera._CameraPosition() + half);
  EXPECT_EQ(cut->_BulletSpeed, 40);
  // 0.52 + 0.42 = 0.94 s, while the second cut is due at 1 s, so what is seen is the work of one
  // cut.
  run.driver.RunFor(0.42f);  // across the view, and just before the next cut
  EXPECT_TRUE(germ._IsDead);
  EXPECT_FALSE(boss._IsDead);
  EXPECT_FALSE(shielded._IsDead);
  EXPECT_FALSE(cut->node().IsShown());  // past the top-right corner
}

TEST_F(WeaponKindTest, ACutThatNeverEntersTheViewIsStillRemovedOncePastItsEnd) {
  const CameraManager& camera = CameraManager::getInstance();
  const Vec2 end = camera._CameraPosition() + Vec2{camera._Width() / 2, camera._Height() / 2};
  // Heading up and to the right on a line that runs wide of the view, far above its left half.
  const Vec2 start = camera._CameraPosition() + Vec2{-40, -20};
  // The speed passed to Shoot is 0; the cut flies at the 20 among its own parameters.
  Bullet& cut = Shoot(BulletTemplates::AllKillScissor, start, -45, 0, {0, 20, 1});
  // On a 45 degree line the sideways speed is 20 / sqrt(2), so this is the time until the cut has
  // come level with the end point's x.
  const float seconds = (end.x - start.x) * std::sqrt(2.f) / 20;
  // Checked 0.2 s before that moment and 0.2 s after it. Before, the cut is still shown though
  // outside the view, so merely being out of sight must not remove it.
  run.driver.RunFor(seconds - 0.2f);
  ASSERT_TRUE(cut.node().IsShown());
  EXPECT_TRUE(camera.IsCameraOverPosition(cut.node().WorldPosition()));
  run.driver.RunFor(0.4f);
  EXPECT_FALSE(cut.node().IsShown());
}

TEST_F(WeaponKindTest, ABombHitsAtMostP0GermsAndOneWhenP0Is0) {
  // Pairs of P0 and the hits expected. A limit of 0 still lets the bomb hit the one germ it
  // touches.
  for (const auto& [most, expected] : {std::pair{3.f, 3}, {0.f, 1}}) {
    const std::vector<Target*> crowd = Cluster({0, 3}, 5);
    Shoot(BulletTemplates::Bomb, {}, 0, 10, {most, 0, 0});
    run.driver.RunFor(0.6f);
    EXPECT_EQ(Hits(crowd), expected) << most;
    // Clears the field for the next round, so that the second bomb meets only its own crowd of
    // five. The step lets the removal take effect.
    for (Target* target : crowd) target->node().Destroy();
    run.driver.Step();
  }
  // With nothing to touch it bursts after a second of flight, and is gone half a second later.
  Bullet& lone = Shoot(BulletTemplates::Bomb, {}, 90, 2, {3, 0, 0});  // to the left
  // At 2 units a second it has come 1.9 to the left and is about to burst at 1 s.
  run.driver.RunFor(0.95f);
  EXPECT_LT(lone.node().WorldPosition().x, -1.8f);
  // Within the blast, but clear of the bomb's path.
  const std::vector<Target*> around = Cluster({-2, 1.15f}, 2);
  // Takes the flight past 1 s, so the blast has happened. Both germs are hit, as two is within the
  // limit of 3.
  run.driver.RunFor(0.2f);
  EXPECT_EQ(Hits(around), 2);
  run.driver.RunFor(0.5f);
  EXPECT_FALSE(lone.node().IsShown());
}

TEST_F(WeaponKindTest, ALaserHitsOnEntryThenEveryTickAndFollowsTheCharacter) {
  Target& germ = AddTarget({0, 3});
  AbilityPtr perk = WeaponPerk("Laser", 1, 5);
  // Two seconds with a tick every quarter make eight, plus the hit on entry. The range of 7 to 9
  // at the end allows for ticks that fall on the edges of the beam's life.
  perk->_AttackDuration = 2;
  perk->_DotTimeTerm = 0.25f;
  perk->_DotMultiply = 0.5f;
  Equip(perk);
  Node& weapon = player.GetWeapon("Laser")->node();
  // The beam hangs under the weapon's node and not among the free bullets, which is how it comes
  // along when the character moves.
  ASSERT_EQ(weapon.ChildCount(), 1);
  auto* laser = weapon.Child(0).Get<LaserBullet>();
  ASSERT_NE(laser, nullptr);
  run.driver.RunFor(0.2f);
  EXPECT_EQ(laser->_Size, 5);
  player.node().position = {0.3f, 0};  // still on the germ, and the beam comes along
  run.driver.Step();
  EXPECT_EQ(laser->node().WorldPosition(), player.GetWeapon("Laser")->node().WorldPosition());
  run.driver.RunFor(2);
  EXPECT_FALSE(laser->node().IsShown());
  EXPECT_GE(germ.hits.size(), 7u);
  EXPECT_LE(germ.hits.size(), 9u);
}

TEST_F(WeaponKindTest, ASyringeStrikeStabsAtMostP1GermsInItsSquareAfterItsNeedles) {
  const std::vector<Target*> crowd = Cluster({}, 5);
  // Three units to the side, outside the square, to show that the stab does not reach it.
  Target& outside = AddTarget({3, 0});
  // The second value is P1, the most germs one stab may hurt: 2 of the 5 that stand at the centre.
  Bullet& strike = Shoot(BulletTemplates::Syringe, {}, 0, 0, {2, 2, 3});
  run.driver.RunFor(0.35f);  // three needles have fallen, the stab is still to come
  EXPECT_EQ(strike.node().Find("Needles")->ChildCount(), 3);
  EXPECT_EQ(Hits(crowd), 0);
  run.driver.RunFor(0.25f);
  // Two hits over the whole crowd, at 0.6 s. Before the stab the falling needles alone hurt
  // nobody.
  EXPECT_EQ(Hits(crowd), 2);
  EXPECT_TRUE(outside.hits.empty());
  run.driver.RunFor(0.6f);
  EXPECT_FALSE(strike.node().IsShown());
}

TEST(RingTest, ARingStepsBy360DivNAndFiresNothingOutside1To360) {
  using Ring = std::vector<float>;
  EXPECT_EQ(RingAngles(8), (Ring{0, 45, 90, 135, 180, 225, 270, 315}));
  // 360 / 7 is 51 in whole numbers, and seven steps reach only 357, so an eighth angle still fits
  // below 360.
  EXPECT_EQ(RingAngles(7).size(), 8u);  // step 51: one more than asked
  EXPECT_EQ(RingAngles(1), (Ring{0}));
  EXPECT_EQ(RingAngles(360).size(), 360u);
  EXPECT_TRUE(RingAngles(0).empty());
  // Here the whole-number step would be 0 and the angle would never advance, so the ring is left
  // empty.
  EXPECT_TRUE(RingAngles(361).empty());
}

TEST_F(WeaponKindTest, AbsorptionWipesOutNearbyHostileShotsThenAnswersWithARing) {
  const auto hostile = [&](const BulletTemplate& recipe, Vec2 at) -> Bullet& {
    Bullet& shot = recipe.Spawn(bullets(), at, 0, 1);
    // The false marks the shot as not the player's. With speed 0 it stays where it was put, so
    // distance alone decides whether it is wiped out.
    shot.SetBullet("Enemy", false, 0, 1, 1, 0, 0, nullptr, false, &player);
    return shot;
  };
  Bullet& near = hostile(BulletTemplates::EnemyShot, {1.5f, 0});
  Bullet& far = hostile(BulletTemplates::EnemyShot, {4, 0});
  Bullet& laser = hostile(BulletTemplates::EnemyLaser, {0, -1.5f});  // not one that shields stop
  Equip(WeaponPerk("Absorption", 4, 2));
  // Looked at before any time has passed: the wiping happens as the weapon fires, while its answer
  // takes half a second.
  EXPECT_FALSE(near.node().IsShown());
  EXPECT_TRUE(far.node().IsShown());
  EXPECT_TRUE(laser.node().IsShown());
  // Counts the player's shots alone, because the far shot and the enemy laser are still on the
  // field.
  const auto own = [&] { return std::ranges::count_if(Shots(), [](const Bullet* shot) { return shot->_IsPlayer; }); };
  EXPECT_EQ(own(), 0);
  run.driver.RunFor(0.5f);
  EXPECT_EQ(own(), 4);
  for (const Bullet* shot : Shots()) {
    if (shot->_IsPlayer) EXPECT_EQ(shot->_AttackMultiply, 2);
  }
}

TEST_F(WeaponKindTest, TheMedicineAuraIsSetOnceAndBuiltAgainOnlyAtANewSize) {
  Target& germ = AddTarget({0.5f, 0});
  // One aura with a slow of -0.3; that value shows up again below as the strength of the crowd
  // control on the germ.
  AbilityPtr perk = WeaponPerk("Medicine", 1, -0.3f);
  perk->_ConditionType[0] = eConditionType::None;
  perk->_DotTimeTerm = 0.5f;
  perk->_DotMultiply = 0.5f;
  player.AddAbility(perk);
  PlayerWeapon& weapon = *player.GetWeapon("Medicine");
  ASSERT_EQ(weapon.node().ChildCount(), 1);
  // Kept to compare addresses: the same node after another Fire means that the aura was left
  // alone. It is not used once the size has changed.
  Node* aura = &weapon.node().Child(0);
  run.driver.RunFor(1);
  ASSERT_FALSE(germ.hits.empty());
  ASSERT_FALSE(germ._CrowdControlList.empty());
  EXPECT_EQ(germ._CrowdControlList.front()._Type, eCrowdControl::Slow);
  EXPECT_EQ(germ._CrowdControlList.front()._EffectValue, -0.3f);

  weapon.Fire(1, 1);  // the same size: left alone
  EXPECT_EQ(&weapon.node().Child(0), aura);
  EXPECT_EQ(weapon.node().Child(0).scale.x, 1);
  // A new size replaces the aura. One child afterwards means the old one is gone and not merely
  // covered.
  weapon.Fire(1, 1.5f);
  ASSERT_EQ(weapon.node().ChildCount(), 1);
  EXPECT_EQ(weapon.node().Child(0).WorldScale().x, 1.5f);
  weapon.ResetWeapon();
  EXPECT_EQ(weapon.node().ChildCount(), 0);
}

TEST_F(WeaponKindTest, MiniCellsShowP0CellsThatEachFireAndTheSpecialFiresFromTheLastOnly) {
  auto& cells = dynamic_cast<PlayerWeaponMiniCell&>(*player.GetWeapon("MiniCell"));
  // Three cells with two shots each make the six.
  Equip(WeaponPerk("MiniCell", 2, 3));
  const auto shown = [&] { return std::ranges::count_if(cells._Cells, [](Node* cell) { return cell->IsShown(); }); };
  EXPECT_EQ(shown(), 3);
  EXPECT_EQ(Shots().size(), 6u);
  // Removes those six, so that the next count holds the special's shots alone.
  ObjectManager::getInstance().ClearBullet();

  // Five cells are shown but there are four shots in all, not twenty: only the last cell fires.
  Equip(WeaponPerk("MiniCell", 4, 5, 0, true));
  EXPECT_EQ(shown(), 5);
  ASSERT_EQ(Shots().size(), 4u);
  const Vec2 mother = cells._Cells.back()->WorldPosition();
  // Each shot must have started close to the last cell, measured from a point 0.15 below its
  // centre.
  for (Bullet* shot : Shots()) {
    EXPECT_LT((shot->node().WorldPosition() - (mother - Vec2{0, 0.15f})).Length(), 0.5f);
  }
  cells.ResetWeapon();
  EXPECT_EQ(shown(), 0);
}

// Gives the first entry of the kind, or null if the unit has none. The pointer leads into the
// unit's own list, so read it before the run goes on.
const CrowdControl* FindControl(const Unit& unit, eCrowdControl type) {
  for (const CrowdControl& control : unit._CrowdControlList) {
    if (control._Type == type) return &control;
  }
  return nullptr;
}

TEST_F(WeaponKindTest, ADaughterCellStaysPutHurtsAndStunsEachGermOnceAndPoisonsWithTheBonus) {
  Target& germ = AddTarget({0, 5});
  // The single parameter is the length of the stun, 1.5 s. Speed 10 is given on purpose, to show
  // that the cell ignores it.
  Bullet& cell = Shoot(BulletTemplates::DaughterCell, {0, 0}, 90, 10, {1.5f});
  for (int i = 0; i < 2; ++i) run.driver.Step();
  EXPECT_EQ(cell.node().WorldPosition(), (Vec2{0, 0})) << "it never moves, whatever its speed";
  EXPECT_TRUE(germ.hits.empty());

  // Moved onto the cell only now, so that the hit can be tied to the moment of entry.
  germ.node().position = {0, 0.2f};
  for (int i = 0; i < 10; ++i) run.driver.Step();
  ASSERT_EQ(germ.hits.size(), 1u) << "hit once on entry, not while it stays";
  const CrowdControl* stun = FindControl(germ, eCrowdControl::Stun);
  ASSERT_NE(stun, nullptr);
  EXPECT_FLOAT_EQ(stun->_OverTime, 1.5f);
  EXPECT_EQ(FindControl(germ, eCrowdControl::DamageOverTime), nullptr) << "no poison without the bonus";

  // With a bonus to the weapon's second value, the next germ is poisoned for that long as well.
  PerformanceInfoData row;
  row.Index = 101901;
  row.Level = 1;
  row.AbilityType = eAbilityType::AddWeaponParam;
  // Must match the name that Shoot gives its bullets; the bonus is looked up by weapon name.
  row.AbilityParam = "Test";
  // The first value picks which of the weapon's parameters is raised, the second by how much: here
  // the second parameter by 3, which becomes the seconds of poison.
  row.Param01 = static_cast<float>(Player::eParam::Param02);
  row.Param02 = 3;
  player.AddAbility(std::make_shared<Ability>(row));
  ASSERT_EQ(player.GetWeaponParam("Test", Player::eParam::Param02), 3);
  // A fresh germ is needed, as the first has had its one hit and would not be touched again.
  Target& next = AddTarget({0, 0.1f});
  for (int i = 0; i < 2; ++i) run.driver.Step();
  const CrowdControl* poison = FindControl(next, eCrowdControl::DamageOverTime);
  ASSERT_NE(poison, nullptr);
  EXPECT_FLOAT_EQ(poison->_OverTime, 3);
  EXPECT_FLOAT_EQ(poison->_EffectDelay, 0.25f);

  // It leaves after the template's life, all by itself.
  run.driver.RunFor(dynamic_cast<SplittingBullet&>(cell)._LifeTime);
  EXPECT_TRUE(Shots().empty());
}

// An ability fired by a player's hit works on that hit: its attack bonus adds to the damage, and its crowd control
// reaches the germ for its time plus the bonus that another ability gives to that slot.
TEST_F(WeaponKindTest, AnAbilityFiredByAHitRaisesThatHitAndHoldsTheGermForItsTimeAndBonus) {
  DataManager::getInstance()._ConfigStatusData.CriticalPercentage = 0;  // no critical hit to blur the damage
  // Works the player's stats out again, so that the changed critical chance counts.
  player.ResetStatus();
  EquipmentSubAbilityData onHit;
  onHit.Index = 302901;
  onHit.AbilityType01 = eAbilityType::ApplyAttackStatusStatic;
  // The first slot adds 10 to the power of the hit that fires the ability, the second stuns for 1
  // s. Both wait for every second hit.
  onHit.AbilityParam01 = "BulletPower";
  onHit.Ability01Param01 = 10;
  onHit.AbilityType02 = eAbilityType::ApplyAttackCrowdControl;
  onHit.AbilityParam02 = "Stun";
  onHit.Ability02Param01 = 1;
  onHit.ConditionType01 = eConditionType::AttackEnemyCount;
  onHit.ConditionParam01 = 2;  // every second hit
  onHit.ResetType = eResetType::AlwaysReady;
  player.AddAbility(std::make_shared<Ability>(onHit));
  EquipmentSubAbilityData longer;
  longer.Index = 302902;
  longer.AbilityType01 = eAbilityType::AddAbilityParam;
  // Names the ability to improve by its index, written as text. The values after it choose the
  // slot, the parameter and the amount, so the stun lasts 1 + 0.5 s.
  longer.AbilityParam01 = "302901";
  longer.Ability01Param01 = 1;  // the crowd control's slot
  longer.Ability01Param02 = static_cast<float>(Player::eParam::Param01);
  longer.Ability01Param03 = 0.5f;
  player.AddAbility(std::make_shared<Ability>(longer));

  EnemyBase& germ = Germ({0, 3});
  const float power = player._OverallBulletPower;
  // Sends one pill up from just below the germ and returns the health it cost, after three frames
  // to arrive.
  const auto strike = [&] {
    const float before = germ._NowHp;
    Shoot(BulletTemplates::Pill, {0, 2.2f}, 0, 10, {});
    run.driver.Step(3);
    return before - germ._NowHp;
  };
  EXPECT_FLOAT_EQ(strike(), std::floor(power * 2));
  EXPECT_EQ(FindControl(germ, eCrowdControl::Stun), nullptr);
  // The bonus joins the power before the multiplier of 2, so it is worth 20 damage and not 10.
  EXPECT_FLOAT_EQ(strike(), std::floor((power + 10) * 2));
  const CrowdControl* stun = FindControl(germ, eCrowdControl::Stun);
  ASSERT_NE(stun, nullptr);
  EXPECT_FLOAT_EQ(stun->_OverTime, 1.5f);
}

TEST_F(WeaponKindTest, ABandageHurtsNothingStunsWhatTouchesItAndBlinksInItsLastSecond) {
  Target& germ = AddTarget({0, 0.2f});
  Target& shielded = AddTarget({0.2f, 0});
  shielded._IsInvi = true;
  // Stuns for 2 s and lies there for 2 s, so there is a steady first second to compare with the
  // blinking one.
  auto& bandage = dynamic_cast<BandageBullet&>(Shoot(BulletTemplates::Bandage, {0, 0}, 30, 10, {2}, 2));
  for (int i = 0; i < 3; ++i) run.driver.Step();
  EXPECT_TRUE(germ.hits.empty());
  const CrowdControl* stun = FindControl(germ, eCrowdControl::Stun);
  ASSERT_NE(stun, nullptr);
  EXPECT_FLOAT_EQ(stun->_OverTime, 2);
  // The invincible target touches the bandage too, yet gets no stun.
  EXPECT_EQ(FindControl(shielded, eCrowdControl::Stun), nullptr);
  EXPECT_EQ(bandage.node().WorldPosition(), (Vec2{0, 0}));

  EXPECT_EQ(bandage._SpriteRenderer.color.a, 1) << "steady while more than a second is left";
  // A set, as only the different values matter: in its last second the bandage shows exactly half
  // and full opacity.
  std::set<float> alphas;
  while (bandage.node().IsShown()) {
    if (bandage._LifeTime < 1) alphas.insert(bandage._SpriteRenderer.color.a);
    run.driver.Step();
  }
  EXPECT_EQ(alphas, (std::set<float>{0.5f, 1}));
}

TEST_F(WeaponKindTest, ABurstOfArrowsTakesOneGermEachAndSendsTheRestAnywhere) {
  Germ({-5, 0});  // at 90 degrees
  Germ({5, 0});   // at -90
  Equip(WeaponPerk("Instant", 5, 0));
  const std::vector<float> headings = Headings();
  ASSERT_EQ(headings.size(), 5u);
  // Which arrow takes which germ is left open, hence the smaller and the larger of the first two.
  // The other three may fly anywhere and are not checked.
  EXPECT_EQ(std::min(headings[0], headings[1]), -90);
  EXPECT_EQ(std::max(headings[0], headings[1]), 90);
}

TEST_F(WeaponKindTest, AnArrowLeavingTheViewIsTurnedBackInTheSameFrame) {
  const CameraManager& camera = CameraManager::getInstance();
  // Only 0.05 below the upper edge and heading up at 10 units a second, so the arrow would be
  // outside within the two frames.
  const Vec2 top = camera._CameraPosition() + Vec2{0.5f, camera._Height() / 2 - 0.05f};
  Bullet& arrow = Shoot(BulletTemplates::Arrow, top, 0, 10, {});
  run.driver.Step(2);
  EXPECT_FALSE(camera.IsCameraOverPosition(arrow.node().WorldPosition()));
  EXPECT_LT(arrow.node().Up().y, 0);  // now heading down
}

// Every level that the perk tables ship puts something on the field.
TEST_F(WeaponKindTest, EveryShippedLevelOfEveryWeaponFires) {
  for (const PerformanceInfoData& info : ShippedPerkRows()) {
    // Other perks give no weapon and would have nothing to fire.
    if (info.AbilityType != eAbilityType::AddWeapon) continue;
    ObjectManager::getInstance().ClearBullet();
    PlayerWeapon& weapon = *player.GetWeapon(info.AbilityParam);
    player.AddAbility(std::make_shared<Ability>(info));
    // The absorption answers after half a second. Kept short: the floor's boss comes at 10 s.
    run.driver.RunFor(info.AbilityParam == "Absorption" ? 0.55f : 0.05f);
    // Counts both places where a shot can live: the shared field, and the weapon's own node for
    // things that stay attached to it, such as the laser.
    const int made = bullets().ChildCount() + static_cast<int>(weapon.node().GetAll<Bullet>(false).size());
    EXPECT_GT(made, 0) << info.Index << " level " << info.Level;
    // Takes the level away again before the next one, so that its abilities and attached shots
    // cannot count for another row.
    player._AbilityList.clear();
    weapon.ResetWeapon();
  }
}

}  // namespace
}  // namespace pellido
