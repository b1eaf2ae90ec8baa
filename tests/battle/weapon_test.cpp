#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/units/ability_types.h"
#include "battle/weapon_stage.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/bullets/ring_bullet.h"
#include "battle/weapons/fan_weapons.h"
#include "battle/weapons/ring_weapon.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/meta_data.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

// The fan starts half the count, rounded down, times the step below the aim. Three shots at 15
// degrees around 90 start at 90 - 1 * 15 = 75; four start at 90 - 2 * 15 = 60 and end at 105, so
// an even fan has its extra shot on the smaller side.
TEST(FanTest, OddCountsCentreOnTheAimAndEvenOnesLeanToSmallerAngles) {
  using Fan = std::vector<float>;
  EXPECT_EQ(FanAngles(90, 3, 15), (Fan{75, 90, 105}));
  EXPECT_EQ(FanAngles(90, 4, 15), (Fan{60, 75, 90, 105}));
  EXPECT_EQ(FanAngles(0, 2, 10), (Fan{-10, 0}));
  EXPECT_EQ(FanAngles(0, 1, 10), (Fan{0}));
  EXPECT_TRUE(FanAngles(0, 0, 10).empty());
}

TEST_F(WeaponTest, TheCharacterCarriesOneWeaponPerKindNumberedInOrder) {
  EXPECT_EQ(player.GetWeaponNum("Bullet"), 0);
  EXPECT_EQ(player.GetWeaponNum("Stethoscope"), 1);
  EXPECT_EQ(player.GetWeaponNum("Ring"), 2);
  // The later kinds come after them, so that equipment naming the first numbers keeps its weapon.
  const char* later[] = {"MedicalScissor", "Laser", "Syringe",    "Medicine", "Once",
                         "Instant",        "Wave",  "Absorption", "MiniCell"};
  // Kinds 3 to 11 in list order, from MedicalScissor to MiniCell. Inserting a kind in the middle
  // would shift the numbers after it and break this.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(player.GetWeaponNum(later[i]), 3 + i) << later[i];
  // An unknown kind yields -1, which cannot be mistaken for the first weapon's 0.
  EXPECT_EQ(player.GetWeaponNum("Trumpet"), -1);
  for (const auto& [name, weapon] : player._DicWeapon) EXPECT_EQ(weapon->_State, PlayerWeapon::eState::Ready) << name;
}

TEST_F(WeaponTest, APillFanAimsAtTheNearestGermInRangeAndElseStraightUp) {
  // With no germ about, the aim is 0, straight up, and three pills at 15 degrees spread evenly
  // around it.
  Equip(WeaponPerk("Bullet", 3, 15));
  EXPECT_EQ(Headings(), (std::vector<float>{-15, 0, 15}));
  // Values reach the shots, and the rates stay 1 until the character fires with its own.
  const Bullet& shot = *Shots()[0];
  EXPECT_EQ(shot._WeaponType, "Bullet");
  EXPECT_TRUE(shot._IsPlayer);
  EXPECT_EQ(shot._AttackMultiply, 2);
  EXPECT_EQ(shot._Param, player.GetWeapon("Bullet")->_Param);
  // The first fan must go, or Headings would return its three shots along with the next four.
  ObjectManager::getInstance().ClearBullet();

  AddTarget({-12, 0});  // out of range
  AddTarget({-5, 0});   // to the left: 90 degrees
  Equip(WeaponPerk("Bullet", 4, 15));
  EXPECT_EQ(Headings(), (std::vector<float>{60, 75, 90, 105}));
}

// The four germs stand in one line above the character, so the pill meets them in order: dead at
// 1.5, shielded at 3, living at 4.5 and the last at 6. The hit must land on the third, and an
// untouched fourth shows that the pill ended there.
TEST_F(WeaponTest, APillIsSpentOnItsFirstHitAndFliesOverTheDeadAndTheInvincible) {
  Target& dead = AddTarget({0, 1.5f});
  dead._IsDead = true;
  Target& shielded = AddTarget({0, 3});
  shielded._IsInvi = true;
  Target& germ = AddTarget({0, 4.5f});
  Target& behind = AddTarget({0, 6});
  Equip(WeaponPerk("Bullet", 1, 0));
  run.driver.RunFor(1);
  EXPECT_TRUE(dead.hits.empty());
  EXPECT_TRUE(shielded.hits.empty());
  ASSERT_EQ(germ.hits.size(), 1u);
  EXPECT_EQ(germ.hits[0].weapon, "Bullet");
  EXPECT_TRUE(behind.hits.empty());
  EXPECT_TRUE(Shots().empty());
}

TEST_F(WeaponTest, ThePillStormFiresAFanOfNPerStepAcrossThePeriodEachAimedAnew) {
  Target& germ = AddTarget({-5, 0});
  // The special level turns the single volley into a storm. With a period of 1.5 seconds a fan of
  // 3 comes every half second, so the counts read 3 at once, 6 after 0.5 and 9 after 1.
  AbilityPtr storm = WeaponPerk("Bullet", 3, 10, 0, true);
  storm->_ConditionParam[0] = 1.5f;
  germ._IsInvi = true;  // aimed at, but never spends a pill
  Equip(storm);
  std::vector<int> counts{static_cast<int>(Shots().size())};
  germ.node().position = {5, 0};  // now to the right: -90 degrees
  run.driver.RunFor(0.5f);
  counts.push_back(static_cast<int>(Shots().size()));
  run.driver.RunFor(0.5f);
  counts.push_back(static_cast<int>(Shots().size()));
  EXPECT_EQ(counts, (std::vector<int>{3, 6, 9}));
  const std::vector<float> headings = Headings();
  // Shots stay in firing order: indices 0 to 2 are the first fan, 80, 90 and 100, aimed left.
  // Indices 3 to 5 are the second, -100, -90 and -80, so index 4 is the middle pill of a fan that
  // aimed again after the germ moved.
  EXPECT_EQ(headings[0], 80);
  EXPECT_EQ(headings[4], -90);
  EXPECT_TRUE(dynamic_cast<PlayerWeaponBullet*>(player.GetWeapon("Bullet"))->_IsSpecial);
}

TEST_F(WeaponTest, AStethoscopeShotPushesItsTargetAndABossLess) {
  // Set here so that the expected push does not depend on the shipped value: a strength of 6
  // becomes 6 * 0.5 = 3 on a boss.
  DataManager::getInstance()._GlobalConfigData.KnockbackBossMultiply = 0.5f;
  for (const bool isBoss : {false, true}) {
    Target& germ = AddTarget({0, 2});
    germ.isBoss = isBoss;
    Equip(WeaponPerk("Stethoscope", 1, 0, 6));
    // Stops at the moment of the hit, while the push is still in the germ's list; running on for a
    // fixed time could let it run out.
    run.driver.RunUntil([&] { return !germ.hits.empty(); });
    ASSERT_EQ(germ._CrowdControlList.size(), 1u);
    const CrowdControl& push = germ._CrowdControlList.front();
    EXPECT_EQ(push._Type, eCrowdControl::Knockback);
    EXPECT_EQ(push._EffectValue, isBoss ? 3 : 6);
    EXPECT_GT(push._EffectVector.y, 0);  // away from the shot
    EXPECT_TRUE(Shots().empty());
    // The next pass must find only its own germ in the line of fire.
    germ.node().Destroy();
  }
}

TEST_F(WeaponTest, RingsSplitTheOrbsAndRebuildOnlyWhenTheCountChanges) {
  auto& ring = dynamic_cast<PlayerWeaponRing&>(*player.GetWeapon("Ring"));
  // Five orbs split into 3 outside at radius 2 and 2 inside at radius 1. The outer ones stand 360
  // / 3 = 120 degrees apart; the inner ones are turned half round, so slot 0 has rotation -180 and
  // slot 180 has rotation 0.
  Equip(WeaponPerk("Ring", 5, 1, 2));
  ASSERT_EQ(ring._RingOutSideParent.ChildCount(), 3);
  ASSERT_EQ(ring._RingInsideParent.ChildCount(), 2);
  for (int k = 0; k < 3; ++k) {
    Node& orb = ring._RingOutSideParent.Child(k);
    EXPECT_EQ(orb.rotation, 120.f * static_cast<float>(k));
    EXPECT_NEAR((orb.WorldPosition() - player.Position()).Length(), 2, 1e-4f);
  }
  EXPECT_EQ(ring._RingInsideParent.Child(0).rotation, -180);
  EXPECT_EQ(ring._RingInsideParent.Child(1).rotation, 0);
  EXPECT_NEAR(ring._RingInsideParent.Child(1).position.y, -1, 1e-4f);  // slot 180 on the inner circle

  // The orb's address tells a kept ring from a rebuilt one. An equal count must keep both the orb
  // and the angle turned so far, while going from 5 to 6 replaces it.
  Node* first = &ring._RingOutSideParent.Child(0);
  run.driver.RunFor(0.5f);
  EXPECT_GT(ring._RingInsideParent.rotation, 0);  // the rings turn against each other
  EXPECT_LT(ring._RingOutSideParent.rotation, 0);
  Equip(WeaponPerk("Ring", 5, 1, 2));
  EXPECT_EQ(&ring._RingOutSideParent.Child(0), first);
  EXPECT_NE(ring._RingOutSideParent.rotation, 0);
  Equip(WeaponPerk("Ring", 6, 1, 2));
  EXPECT_EQ(ring._RingOutSideParent.ChildCount() + ring._RingInsideParent.ChildCount(), 6);
  EXPECT_NE(&ring._RingOutSideParent.Child(0), first);

  ring.ResetWeapon();
  EXPECT_EQ(ring._RingOutSideParent.ChildCount() + ring._RingInsideParent.ChildCount(), 0);
}

TEST_F(WeaponTest, AnOrbHitsEveryGermItPassesAndFadesUnlessSpecialOrRenewed) {
  Target& germ = AddTarget({0, 2});
  auto& ring = dynamic_cast<PlayerWeaponRing&>(*player.GetWeapon("Ring"));
  Equip(WeaponPerk("Ring", 1, 1, 2));  // one orb, outside, straight up: on the germ
  run.driver.Step(2);
  EXPECT_EQ(germ.hits.size(), 1u);
  EXPECT_EQ(ring._RingOutSideParent.ChildCount(), 1);  // not spent
  // Renewal restarts the clock. 0.5 seconds after it the orb is about 1.4 seconds old, past its
  // single second, yet still there; 1.5 seconds after the renewal it has gone, shrinking included.
  run.driver.RunFor(0.9f);
  Equip(WeaponPerk("Ring", 1, 1, 2));  // renewed before its second runs out
  run.driver.RunFor(0.5f);
  EXPECT_EQ(ring._RingOutSideParent.ChildCount(), 1);
  run.driver.RunFor(1);
  EXPECT_EQ(ring._RingOutSideParent.ChildCount(), 0);  // faded

  Equip(WeaponPerk("Ring", 2, 1, 2, true));
  run.driver.RunFor(3);
  EXPECT_EQ(ring._RingOutSideParent.ChildCount() + ring._RingInsideParent.ChildCount(), 2);
}

TEST_F(WeaponTest, AnOrbTakenBackWhileFadingComesBackWholeAndStays) {
  auto& ring = dynamic_cast<PlayerWeaponRing&>(*player.GetWeapon("Ring"));
  Equip(WeaponPerk("Ring", 1, 1, 2));
  run.driver.RunFor(1.1f);  // its second of life is over, and it shrinks
  Node* orb = &ring._RingOutSideParent.Child(0);
  ASSERT_LT(orb->scale.x, 1);
  ring.ResetWeapon();
  // A step between taking back and firing again lets the orb reach the pool, so that the same
  // object is handed out.
  run.driver.Step();
  Equip(WeaponPerk("Ring", 1, 1, 2));
  ASSERT_EQ(&ring._RingOutSideParent.Child(0), orb);  // the pool's, with the old shrink gone
  // Long enough for a fade left over from the former life to show, either as a smaller scale or as
  // a missing orb.
  run.driver.RunFor(0.5f);
  EXPECT_EQ(ring._RingOutSideParent.ChildCount(), 1);
  EXPECT_EQ(orb->scale.x, 1);
}

TEST_F(WeaponTest, EveryShippedLevelOfTheFirstWeaponsFiresItsCount) {
  auto& ring = dynamic_cast<PlayerWeaponRing&>(*player.GetWeapon("Ring"));
  for (const int index : {101001, 101002, 101007}) {
    const std::vector<AbilityPtr> levels = ShippedLevels(index);
    ASSERT_EQ(levels.size(), 6u) << index;
    EXPECT_TRUE(levels.back()->_IsSpecial) << index;
    for (const AbilityPtr& level : levels) {
      ObjectManager::getInstance().ClearBullet();
      Equip(level);
      // Shots and orbs live under different parents, so the sum lets one expectation serve pills,
      // stethoscope shots and rings alike.
      const int made = ObjectManager::getInstance()._BulletParent.ChildCount() + ring._RingInsideParent.ChildCount() +
                       ring._RingOutSideParent.ChildCount();
      // The pill storm's first fan; every other volley is whole at once.
      EXPECT_EQ(made, level->_BulletCount) << index << " level " << level->_Level;
    }
    // The index's perk must leave the list, or its weapon could go on firing while the next index
    // is counted.
    player._AbilityList.pop_back();
  }
}

// Plain shots for the pool and contact rules, with the collision types under test.
const BulletTemplate kGuard{.name = "TestGuard",
                            .takeFromPool = Bullet::TakeFromPool<Bullet>,
                            .radius = 0.3f,
                            .collisionType = eBulletCollisionType::Protect,
                            .sprite = "bullet/ring"};
const BulletTemplate kSpit{.name = "TestSpit",
                           .takeFromPool = Bullet::TakeFromPool<Bullet>,
                           .radius = 0.3f,
                           .collisionType = eBulletCollisionType::Remove,
                           .sprite = "bullet/enemy_shot"};

// Starts a loop as soon as it is set up and exposes the protected id, which is 0 while the shot
// holds no sound.
class LoopingShot : public Bullet {
 public:
  using Bullet::Bullet;
  void InitializeBullet() override { PlayLoopSound("laser_loop"); }
  int LoopId() const { return loopSoundId_; }
};
const BulletTemplate kLooping{
    .name = "TestLooping", .takeFromPool = Bullet::TakeFromPool<LoopingShot>, .sprite = "bullet/laser"};

TEST_F(WeaponTest, ARingOrbWipesOutAnEnemyShotThatWouldOtherwiseHit) {
  AbilityPtr shield = WeaponPerk("Ring", 1, 1, 2, true);  // one orb that never fades, straight above
  // Without speed the ring does not turn, so the orb stays between the falling shot and the
  // character.
  shield->_BulletSpeed = 0;
  Equip(shield);
  Bullet& spit = kSpit.Spawn(bullets(), {0, 4}, 180, 1);  // flying down at the character
  spit.SetBullet("Enemy", false, 5, 1, 1, 0, 0, nullptr, false, &player);
  // With invincibility left on, the hit points would stay the same even if the shot got through,
  // and the last expectation would prove nothing.
  player._IsInvi = false;
  player._InvincibleTimer = 0;
  const float hp = player._NowHp;
  run.driver.RunFor(1);
  EXPECT_FALSE(spit.node().IsShown());
  EXPECT_EQ(dynamic_cast<PlayerWeaponRing&>(*player.GetWeapon("Ring"))._RingOutSideParent.ChildCount(), 1);
  EXPECT_EQ(player._NowHp, hp);
}

TEST_F(WeaponTest, AReusedShotStartsAfreshAndLeavesOnlyOnce) {
  Node& holder = bullets();
  // The last life ended at the arena's edge; the same object comes back, placed and set up afresh.
  Bullet& first = kGuard.Spawn(holder, {30, 0}, 0, 1);
  first.SetBullet("Test", true, 0, 1, 1, 0, 0, nullptr, false, &player);
  run.driver.Step(2);
  EXPECT_FALSE(first.node().IsShown());
  // A second return to the pool could hand one object to two later spawns, so leaving twice must
  // count once.
  first.Destroy();  // harmless the second time
  run.driver.Step();
  Bullet& second = kGuard.Spawn(holder, {0, 0}, 0, 1);
  EXPECT_EQ(&second, &first);
  second.SetBullet("Test", true, 0, 1, 1, 0, 0, nullptr, false, &player);
  run.driver.RunFor(0.5f);
  EXPECT_TRUE(second.node().IsShown());  // speed 0 stays where it was made
  EXPECT_EQ(second.node().WorldPosition(), Vec2{});
}

TEST_F(WeaponTest, ALoopingSoundEndsWithItsShotHoweverItLeaves) {
  SoundManager& sounds = SoundManager::getInstance();
  auto& shot = static_cast<LoopingShot&>(kLooping.Spawn(bullets(), {}, 0, 1));
  shot.SetBullet("Test", true, 0, 1, 1, 0, 0, nullptr, false, &player);
  // The id is kept apart because the shot sets its own back to 0 when it leaves, and the sound
  // manager must still be asked about it.
  const int id = shot.LoopId();
  ASSERT_NE(id, 0);
  ASSERT_NE(sounds.GetSource(id), nullptr);
  ObjectManager::getInstance().ClearBullet();
  EXPECT_EQ(shot.LoopId(), 0);
  run.driver.RunFor(1);
  EXPECT_EQ(sounds.GetSource(id), nullptr);
}

TEST_F(WeaponTest, ShotsWearTheSkinsPicturesOrNoneWhenTheSkinHasNone) {
  SkinData& skin = DataManager::getInstance()._DicSkinData[1001];
  // The subscript creates the row if the table lacks it, so its index is filled in by hand before
  // the save points to it.
  skin.Index = 1001;
  run.save._SaveData.Skin = 1001;
  for (const auto& [name, expected] : {std::pair{"1001", "bullet/Bullet_1001"}, {"9999", ""}}) {
    skin.BulletSkinName = name;
    Bullet& shot = BulletTemplates::Pill.Spawn(bullets(), {}, 0, 1);
    const Sprite* sprite = shot.node().Find("Picture")->Get<SpriteRenderer>()->sprite;
    EXPECT_EQ(sprite ? sprite->key : "", expected);
    shot.Destroy();
    run.driver.Step();
  }
}

}  // namespace
}  // namespace pellido
