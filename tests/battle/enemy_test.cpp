#include "battle/enemies/enemy_kinds.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/arena.h"
#include "battle/run/camera_manager.h"
#include "battle/run_stage.h"
#include "battle/units/ability_types.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullets/bomb_bullet.h"
#include "battle/weapons/enemy_bullets.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/enemy_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/utilities.h"

namespace pellido {
namespace {

constexpr int kBasic = 10001, kStraight = 10002, kRush = 10003, kAccelerator = 10004;
constexpr int kRotate = 10005, kSpin = 10006, kExpand = 10007, kBomb = 10008;
constexpr int kCloud = 10009, kSelfHeal = 10010, kSlow = 10011, kWeb = 10012;

// Enemy rows whose numbers the tests can reason about, and floor 1's first wave fielding Basic.
void FillEnemyTables() {
  DataManager& tables = DataManager::getInstance();
  GlobalConfig& config = tables._GlobalConfigData;
  config.MaxSpawnEnemyCount = 30;
  config.SpawnEnemyGroupRange = 1;
  config.DestroyEnemyDistance = 12;
  tables._ConfigStatusData.MoveSpeed = 1;
  for (const int index :
       {kBasic, kStraight, kRush, kAccelerator, kRotate, kSpin, kExpand, kBomb, kCloud, kSelfHeal, kSlow, kWeb}) {
    EnemyData& row = tables._DicEnemyData[index];
    row.Index = index;
    row.Status = 1;
    row.BossSkillCount = 3;
    row.PowerMultiply = row.BulletPowerMultiply = row.BossPowerMultiply = 1;
    row.FireDelay = 0;
    row.MoveSpeed = row.BossMoveSpeed = 1;
    row.BossFireDelay = 1;
  }
  EnemyData& accelerator = tables._DicEnemyData[kAccelerator];
  accelerator.Param01 = 2;  // toggles every 2 s
  accelerator.Param02 = 3;  // to three times its speed
  EnemyData& rush = tables._DicEnemyData[kRush];
  rush.BossParam03 = 1;     // shot power
  rush.BossParam04 = 4;     // shots in the burst
  rush.BossParam05 = 6;     // shot speed
  rush.BossParam06 = 2;     // dash speed
  rush.BossParam07 = 0.5f;  // dash time
  rush.BossParam10 = 6;     // missile life
  EnemyData& rotate = tables._DicEnemyData[kRotate];
  rotate.BossParam01 = 1;  // shot power
  rotate.BossParam02 = 5;  // volleys
  rotate.BossParam03 = 6;  // shot speed
  EnemyData& spin = tables._DicEnemyData[kSpin];
  spin.Param01 = 1;
  spin.Param02 = 4;
  spin.BossParam01 = spin.BossParam04 = 1;  // shot powers
  spin.BossParam02 = 3;                     // spiral volleys
  spin.BossParam03 = spin.BossParam05 = 5;  // shot speeds
  spin.BossParam06 = 0;                     // no wait between the rings
  EnemyData& expand = tables._DicEnemyData[kExpand];
  expand.Param01 = 1.5f;  // spore size
  expand.Param02 = 4;     // spore speed
  expand.BossParam01 = expand.BossParam06 = 1;
  expand.BossParam02 = 1;     // bomb size
  expand.BossParam03 = 4;     // bomb speed
  expand.BossParam04 = 2.5f;  // blast radius
  expand.BossParam05 = 0.5f;  // laser time
  expand.BossParam07 = 2.5f;  // volleys, compared unrounded
  FloorData& wave = tables._DicFloorData[1001];
  wave.EnemyDex = "10001";
  wave.EnemyMoveSpeed = "1";
  wave.EnemyMovement = "1";
  wave.EnemyWeight = "1";
  wave.EnemyDexPercentage = "100";
  wave.EnemyHp = 100;
  wave.EnemyPower = 5;
  wave.BossDex = "10003";
  wave.BossMoveSpeed = "1";
  wave.BossMovement = "1";
  wave.BossWeight = "1";
  wave.BossDexPercentage = "100";
  wave.BossHp = 1000;
  wave.BossPower = 10;
  wave.BossSkill = 3;
}

class EnemyTest : public ::testing::Test {
 protected:
  EnemyTest() {
    FillEnemyTables();
    if (!CameraManager::FindInstance()) AddArena(*run.stage.ui.node().parent());
    run.players.GameReset();
    run.player.GameStart();
    run.player.node().position = {};
  }

  EnemyBase& Add(int index, Vec2 at, float hp = 100, bool isBoss = false, int size = 0, int skills = 0) {
    EnemyBase* enemy = enemies.AddEnemy(at, index, hp, 5, 1, 1, 1, isBoss, size, skills);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  // Frames of the enemies' own step, as the run's loop gives them.
  void Play(float seconds) {
    for (int frame = 0; frame < CeilToInt(seconds / kPhysicsStep - 1e-3f); ++frame) {
      enemies.GameRoutine();
      run.driver.Step();
    }
  }
  int EnemyShots() const {
    int shots = 0;
    for (const Node* bullet : ObjectManager::getInstance()._BulletParent.Children()) {
      const Bullet* shot = bullet->Get<Bullet>();
      if (shot && !shot->_IsPlayer) ++shots;
    }
    return shots;
  }

  RunStage run;
  EnemyManager& enemies = EnemyManager::getInstance();
};

TEST_F(EnemyTest, AGroupBringsFromMinToOneBelowMaxAndStopsAtTheCap) {
  enemies.SpawnEnemy(4, 4, 0);
  Play(2);
  EXPECT_EQ(enemies.GetRemainEnemy(), 4);
  enemies.ClearEnemy(false, false);
  for (int group = 0; group < 5; ++group) {
    enemies.SpawnEnemy(3, 5, 0);
    Play(2);
    EXPECT_GE(enemies.GetRemainEnemy(), 3);
    EXPECT_LE(enemies.GetRemainEnemy(), 4);
    enemies.ClearEnemy(false, false);
  }
  for (int i = 0; i < 29; ++i) Add(kBasic, {20, 15});
  enemies.SpawnEnemy(5, 5, 0);
  Play(2);
  EXPECT_EQ(enemies.GetRemainEnemy(), 30);
}

TEST_F(EnemyTest, AGroupComesFromOutsideTheViewAndEndsWithItsWave) {
  enemies.SpawnEnemy(4, 4, 0);
  Play(0.1f);
  for (EnemyBase* enemy : enemies.GetEnemies()) {
    const Vec2 at = enemy->Position();
    EXPECT_TRUE(std::abs(at.x) > 3.6f || std::abs(at.y) > 6.4f) << at.x << ", " << at.y;
  }
  run.ingame._CurrentWaveIndex = 2;
  Play(2);
  EXPECT_EQ(enemies.GetRemainEnemy(), 1);
  run.ingame._CurrentWaveIndex = 1;
  enemies.ClearEnemy(false, false);
  enemies.SpawnEnemy(4, 4, 0.5f);
  run.ingame._CurrentWaveIndex = 2;
  Play(2);
  EXPECT_EQ(enemies.GetRemainEnemy(), 0);
}

TEST_F(EnemyTest, DamageIsAtLeastOneAndBossesTakeThePlayersBossRate) {
  EnemyBase& plain = Add(kBasic, {5, 0});
  plain.Hit("Test", 0.4f, eDamageHitType::Hit);
  EXPECT_EQ(plain._NowHp, 99);
  EnemyBase& boss = Add(kBasic, {-5, 0}, 1000, true);
  for (const auto& [rate, hit, taken] : {std::tuple{150.f, 10.f, 15.f}, {50.f, 3.f, 1.f}, {100.f, 7.9f, 7.f}}) {
    run.player._OverallBossDamageRate = rate;
    boss._NowHp = 1000;
    boss.Hit("Test", hit, eDamageHitType::Hit);
    EXPECT_EQ(1000 - boss._NowHp, taken) << rate << " x " << hit;
  }
}

TEST_F(EnemyTest, APlayerHitCritsAgainstADrawOfOneTo99) {
  EnemyBase& enemy = Add(kBasic, {3, 0}, 1000);
  run.player._OverallBulletPower = 10;
  run.player._OverallCriticalPower = 50;
  run.player._OverallDamageAtkRate = 100;
  run.player._OverallCriticalPercentage = 0;
  enemy.Hit("Test", run.player, 1.5f);
  EXPECT_EQ(1000 - enemy._NowHp, 15);
  run.player._OverallCriticalPercentage = 100;
  enemy._NowHp = 1000;
  enemy.Hit("Test", run.player, 1.5f);
  EXPECT_EQ(1000 - enemy._NowHp, 23);  // 15 and half of it, 7.5 rounded to the even 8
  EXPECT_EQ(run.ingame._CurrentAttackEnemyCount, 2);
}

// One effect set off by one trigger, and acting only when its chance (0 to 99) reaches the draw.
AbilityPtr Gated(eAbilityType effect, std::string param, float amount, eConditionType trigger, float chance) {
  GrowthData row;
  row.Index = 200700;
  row.AbilityType01 = effect;
  row.AbilityParam01 = std::move(param);
  row.Ability01Param01 = amount;
  row.ConditionType01 = trigger;
  row.ConditionParam01 = 100;  // a radius for the hit; the death triggers ignore it
  row.ConditionType02 = eConditionType::RandomPercentage;
  row.ConditionParam02 = chance;
  row.ResetType = eResetType::AlwaysReady;
  return std::make_shared<Ability>(row);
}

TEST_F(EnemyTest, AnAbilityWhoseChanceFailsNeitherStrengthensTheHitNorSavesThePlayer) {
  run.ingame._CurrentFloorIndex = IngameManager::kTutorialFloor;  // no dodge draw ahead of the gate's
  constexpr uint64_t kSeed = 7;
  // Seeds the draws and gives the chance that the next gate draw just meets (margin 0) or just misses (-1).
  const auto chance = [](float margin) {
    Rng() = Random(kSeed);
    Random next = Rng();
    return static_cast<float>(next.Range(0, 100)) + margin;
  };
  const auto fresh = [&](AbilityPtr ability) {
    run.players.GameReset();
    run.player.GameStart();
    run.player.AddAbility(std::move(ability));
  };
  for (const auto& [margin, acts] : {std::pair{-1.f, false}, {0.f, true}}) {
    SCOPED_TRACE(acts ? "the chance met" : "the chance missed");
    EnemyBase& enemy = Add(kBasic, {3, 0}, 1000);
    fresh(Gated(eAbilityType::ApplyAttackStatusStatic, "BulletPower", 10, eConditionType::AttackEnemyInRadius,
                chance(margin)));
    run.player._OverallBulletPower = 10;
    run.player._OverallCriticalPercentage = 0;
    run.player._OverallDamageAtkRate = 100;
    enemy.Hit("Test", run.player, 1);
    EXPECT_EQ(1000 - enemy._NowHp, acts ? 20 : 10);

    fresh(Gated(eAbilityType::HealPackStatic, "", 0, eConditionType::EndurePlayer, chance(margin)));
    run.player.Hit("Spit", 500, eDamageHitType::Hit);
    EXPECT_EQ(run.player._IsDead, !acts);
    EXPECT_EQ(run.player._NowHp, acts ? 1 : 0);

    fresh(Gated(eAbilityType::HealPackStatic, "", 50, eConditionType::DeadPlayer, chance(margin)));
    run.player.Hit("Spit", 500, eDamageHitType::Hit);
    EXPECT_EQ(run.player._IsDead, !acts);
    EXPECT_EQ(run.player._NowHp, acts ? 50 : 0);
  }
}

TEST_F(EnemyTest, ASplittingEnemyDiesIntoTwoHalvesThatDrift) {
  for (const auto& [hp, halves] : {std::pair{50.f, 25.f}, {1.f, 1.f}}) {
    EnemyBase& parent = Add(kBasic, {4, 4}, hp, false, 1);
    EXPECT_FLOAT_EQ(parent.node().scale.x, 0.9f);
    parent.Hit("Test", hp, eDamageHitType::Hit);
    std::vector<EnemyBase*> children;
    for (EnemyBase* enemy : enemies.GetEnemies())
      if (!enemy->_IsDead) children.push_back(enemy);
    ASSERT_EQ(children.size(), 2u) << hp;
    for (EnemyBase* child : children) {
      EXPECT_EQ(child->_NowHp, halves);
      EXPECT_EQ(child->_Size, 0);
    }
    Play(1.6f);
    EXPECT_LT(children[0]->Position().x, children[1]->Position().x);
    enemies.ClearEnemy(false, false);
  }
  // A plain one does not split, nor one that a boss stage clears: that one dies apart from the others at once.
  const int kills = run.ingame._CurrentKillEnemyCount;
  Add(kBasic, {4, 4}).Hit("Test", 100, eDamageHitType::Hit);
  EXPECT_EQ(enemies.GetRemainEnemy(), 1);
  EnemyBase& cleared = Add(kBasic, {5, 4}, 100, false, 1);
  enemies.ClearEnemy(true, false);
  EXPECT_TRUE(cleared._IsDead);
  EXPECT_EQ(enemies.GetRemainEnemy(), 0);
  EXPECT_EQ(run.ingame._CurrentKillEnemyCount, kills + 1);
}

TEST_F(EnemyTest, ADeadEnemyStaysOneSecondAndThenGoesBackToThePool) {
  EnemyBase& enemy = Add(kBasic, {4, 0});
  enemy.Hit("Test", 500, eDamageHitType::Hit);
  EXPECT_EQ(enemy._State, eEnemyState::Dead);
  EXPECT_EQ(run.ingame._CurrentKillEnemyCount, 1);
  Play(0.9f);
  EXPECT_EQ(enemies.GetRemainEnemy(), 1);
  Play(0.2f);
  EXPECT_EQ(enemies.GetRemainEnemy(), 0);
}

// An enemy killed in the middle of an attack must not fire on, or walk again when the attack would have ended.
TEST_F(EnemyTest, DeathEndsTheAttackAndTheDeadStayDead) {
  EnemyBase& boss = Add(kRush, {0, 5}, 1000, true, 0, 1);
  Play(1.5f);  // the first skill's aim is over and the burst has begun
  ASSERT_EQ(boss._State, eEnemyState::Attack);
  const int shots = EnemyShots();
  boss.Dead(false, false);
  const Vec2 at = boss.Position();
  Play(0.5f);
  EXPECT_EQ(EnemyShots(), shots);
  EXPECT_EQ(boss._State, eEnemyState::Dead);
  boss.SetState(eEnemyState::Move);
  EXPECT_EQ(boss._State, eEnemyState::Dead);
  EXPECT_EQ(boss.Position(), at);
}

TEST_F(EnemyTest, ABossTakesItsSkillsInTurnUpToTheWavesCount) {
  EnemyBase& boss = Add(kStraight, {0, 8}, 1000, true, 0, 2);
  std::vector<int> order;
  for (int turn = 0; turn < 5; ++turn) {
    order.push_back(boss._SkillCount);
    boss.SkillFire();
  }
  EXPECT_EQ(order, (std::vector{1, 2, 1, 2, 1}));
  EnemyBase& silent = Add(kStraight, {0, -8}, 1000, true, 0, 0);
  silent._State = eEnemyState::Attack;
  silent.SkillFire();
  EXPECT_EQ(silent._State, eEnemyState::Move);
}

TEST_F(EnemyTest, TheRushBossBurstsExactlyItsCountOfShots) {
  EnemyBase& boss = Add(kRush, {0, 5}, 1000, true, 0, 1);
  Play(1 + 1);  // its timer, then the second of aiming
  const int before = EnemyShots();
  Play(0.4f);
  EXPECT_EQ(EnemyShots() - before, 4);
  Play(0.5f);
  EXPECT_EQ(boss._State, eEnemyState::Move);
}

TEST_F(EnemyTest, TheBasicBossSweepsItsLaserAThirdOfATurnTowardsItsWarningsSide) {
  EnemyBase& boss = Add(kBasic, {0, 6}, 1000, true, 0, 2);
  boss._SkillCount = 2;
  boss._FireTimer = kPhysicsStep / 2;
  Play(kPhysicsStep);
  const auto beam = [&]() -> Bullet* {
    for (Node* child : boss._FirePoint.Children())
      if (Bullet* laser = child->Get<Bullet>()) return laser;
    return nullptr;
  };
  const auto warning = [&]() -> Warning* {
    for (Node* child : boss._FirePoint.Children())
      if (Warning* line = child->Get<Warning>()) return line;
    return nullptr;
  };
  ASSERT_NE(warning(), nullptr);
  const bool clockwise = warning()->_FillCenter == 0 && warning()->_FillDirection == 0;
  EXPECT_EQ(warning()->_FillCenter, 0);
  Play(1.5f + kPhysicsStep);
  ASSERT_NE(beam(), nullptr);
  const auto& laser = static_cast<const AcceleratorSkill03Bullet&>(*beam());
  EXPECT_LT(laser._Size, AcceleratorSkill03Bullet::kLength);  // it grows out over a tenth of a second
  Play(0.15f);
  EXPECT_EQ(laser._Size, AcceleratorSkill03Bullet::kLength);
  EXPECT_EQ(laser._Rigidbody.length, AcceleratorSkill03Bullet::kLength);
  const float start = beam()->node().WorldRotation();
  Play(1.4f);  // half a second before the sweep, and the sweep's second
  ASSERT_NE(beam(), nullptr);
  EXPECT_NEAR(beam()->node().WorldRotation() - start, clockwise ? -120 : 120, 3);
  Play(0.5f);
  EXPECT_EQ(boss._State, eEnemyState::Move);
  // Two seconds after its growth, and a twentieth more.
  Play(0.15f);
  EXPECT_EQ(beam(), nullptr);
}

TEST_F(EnemyTest, AMissileFiredAwayTurnsToThePlayerAsItSpeedsUp) {
  EnemyBase& boss = Add(kRush, {0, 6}, 1000, true);
  const Handle<Bullet> missile = boss.AddBullet(BulletTemplates::EnemyMissile, 4, 1, {0, 6}, 0, 0.75f);
  run.driver.RunFor(1);
  ASSERT_TRUE(missile);
  EXPECT_GT(missile->node().WorldPosition().y, 6);  // still climbing away, slowly
  run.driver.RunFor(2);
  ASSERT_TRUE(missile);
  const Vec2 at = missile->node().WorldPosition();
  const float aim = Utilities::GetAngle(at, run.player.Position());
  EXPECT_NEAR(std::remainder(missile->node().WorldRotation() - aim, 360.f), 0, 1);
  // A boss without a missile life loses them at once.
  const std::vector<float> noLife(10, 0);
  Bullet& still = BulletTemplates::EnemyMissile.Spawn(ObjectManager::getInstance()._BulletParent, {3, 3}, 0, 1);
  still.SetBullet("Enemy", false, 4, 1, 0, 1, 0, std::make_shared<const std::vector<float>>(noLife), false, &boss);
  const Handle<Bullet> gone = still;
  run.driver.Step(2);
  EXPECT_FALSE(gone);
}

TEST_F(EnemyTest, TheAcceleratorTogglesItsSpeedFromARandomPhase) {
  auto& accelerator = static_cast<EnemyKinds::Accelerator&>(Add(kAccelerator, {-20, 15}));
  EXPECT_GE(accelerator._ChangeTimer, 1);
  EXPECT_LE(accelerator._ChangeTimer, 2);
  const bool first = accelerator._isAccel;
  Play(accelerator._ChangeTimer + 0.05f);
  EXPECT_NE(accelerator._isAccel, first);
  Play(1.9f);
  EXPECT_NE(accelerator._isAccel, first);
  Play(0.15f);
  EXPECT_EQ(accelerator._isAccel, first);
  // Three times as far in a fast quarter of a second as in a slow one.
  const auto stride = [&](bool fast) {
    while (accelerator._ChangeTimer < 0.5f || accelerator._isAccel != fast) Play(kPhysicsStep);
    const Vec2 from = accelerator.Position();
    Play(0.25f);
    return Distance(from, accelerator.Position());
  };
  EXPECT_NEAR(stride(true) / stride(false), 3, 0.05f);
}

TEST_F(EnemyTest, MovementsTrackStopShortOrHoldTheirCourse) {
  EnemyBase& tracking = *enemies.AddEnemy({6, 0}, kBasic, 100, 5, 1, 1, 1, false, 0, 0);
  EnemyBase& gap = *enemies.AddEnemy({0, 6}, kBasic, 100, 5, 1, 4, 1, false, 0, 0);
  EnemyBase& straight = *enemies.AddEnemy({-6, 0}, kStraight, 100, 5, 1, 2, 1, false, 0, 0);
  Play(5);
  EXPECT_LT(tracking.Position().Length(), 1.5f);
  EXPECT_NEAR(gap.Position().Length(), 2, 0.1f);
  EXPECT_NEAR(straight.Position().x, -1, 0.05f);  // five units on its first heading, whatever the player does
  EXPECT_NEAR(straight.Position().y, 0, 1e-3f);
}

TEST_F(EnemyTest, EnemiesFarFromTheCameraGoButBossesStay) {
  // The camera stands 10 units in front of the floor: an enemy goes once √(h² + 100) ≥ zoom + 12.
  CameraManager& camera = CameraManager::getInstance();
  const Vec2 eye = camera._CameraPosition();
  const float reach = camera._CameraOrthographic() + 12;
  const float edge = std::sqrt(reach * reach - 100);
  EnemyBase& near = Add(kBasic, eye + Vec2{edge - 0.05f, 0});
  EnemyBase& far = Add(kBasic, eye + Vec2{edge + 0.05f, 0});
  EnemyBase& boss = Add(kBasic, {0, 17}, 100, true);
  enemies.CheckRemove();
  EXPECT_FALSE(near._IsDead);
  EXPECT_TRUE(far._IsDead);
  EXPECT_FALSE(boss._IsDead);
  EXPECT_EQ(enemies.GetRemainEnemy(), 2);
  EXPECT_EQ(run.ingame._CurrentKillEnemyCount, 0);
}

TEST_F(EnemyTest, AimingFindsTheNearestWithinTenAndDistinctAngles) {
  EXPECT_EQ(enemies.GetRadiusEnemy(), 0);
  Add(kBasic, {0, 12});
  EXPECT_EQ(enemies.GetRadiusEnemy(), 0);
  Add(kBasic, {3, 0});
  EXPECT_FLOAT_EQ(enemies.GetRadiusEnemy(), -90);
  EXPECT_EQ(enemies.GetRadiusEnemyList(3).size(), 2u);
  enemies.ClearEnemy(false, false);
  for (int i = 0; i < 4; ++i) Add(kBasic, {2, 2});
  EXPECT_EQ(enemies.GetRadiusEnemyList(3).size(), 1u);
}

// The bomb pickup must kill what it hits, hit points with fractions included.
TEST_F(EnemyTest, TheBombKillsEnemiesWithFractionalHitPoints) {
  EnemyBase& enemy = Add(kBasic, {3, 3}, 20.5f);
  EnemyBase& boss = Add(kBasic, {0, 8}, 1000, true);
  enemies.EnemyBomb();
  EXPECT_TRUE(enemy._IsDead);
  EXPECT_FALSE(boss._IsDead);
  run.player._OverallBossDamageRate = 100;
  enemies.BossBomb(20);
  EXPECT_EQ(boss._NowHp, 800);
}

// A boss cleared before its entrance ended must not leave the enemies after it hidden.
TEST_F(EnemyTest, ClearingShowsTheEnemiesAgainAfterABossThatNeverLanded) {
  enemies.SpawnBossEnemy();
  ASSERT_NE(enemies.GetBoss(), nullptr);
  EXPECT_FALSE(enemies._EnemyParent.IsShownSelf());
  EXPECT_GT(enemies.GetRemainBossHp(), 0);
  enemies.ClearEnemy(true, false);
  EXPECT_EQ(enemies.GetRemainBossHp(), 0);
  EXPECT_TRUE(enemies._EnemyParent.IsShownSelf());
  EnemyBase& next = Add(kBasic, {6, 0});
  const Vec2 from = next.Position();
  Play(0.5f);
  EXPECT_NE(next.Position(), from);
}

TEST_F(EnemyTest, TheBossLandsWhenItsCircleHasFilled) {
  enemies.SpawnBossEnemy();
  EnemyBase& boss = *enemies.GetBoss();
  enemies.BossEffect(true);
  Play(2.95f);
  EXPECT_FALSE(enemies._EnemyParent.IsShownSelf());
  for (int frame = 0; frame < 6 && !enemies._EnemyParent.IsShownSelf(); ++frame) Play(kPhysicsStep);
  EXPECT_TRUE(enemies._EnemyParent.IsShownSelf());
  EXPECT_TRUE(boss._EyeAnimator.node().IsShownSelf());
  const CameraManager& camera = CameraManager::getInstance();
  EXPECT_NEAR(boss.Position().y, camera._CameraPosition().y + camera._Up() / 2, 0.01f);  // a quarter of the view up
  EXPECT_EQ(enemies.GetIndexBoss(), kRush);
}

// The whole boss stage of a run: the field is cleared, the boss waits out the alarm hidden, lands after its circle,
// fights, and its fall wins the floor.
TEST_F(EnemyTest, ARunsFinalBossLandsFightsAndItsFallWinsTheFloor) {
  FloorData& finale = DataManager::getInstance()._DicFloorData[1003];
  finale.BossDex = "10003";
  finale.BossMoveSpeed = finale.BossMovement = finale.BossWeight = "1";
  finale.BossDexPercentage = "100";
  finale.BossHp = 500;
  finale.BossPower = 10;
  finale.BossSkill = 1;
  run.StartRun();
  run.driver.RunUntil([&] { return run.Is(eGameState::BossSapwn); }, 15);
  EnemyBase* boss = enemies.GetBoss();
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->_Index, kRush);
  EXPECT_FALSE(enemies._EnemyParent.IsShownSelf());
  run.driver.RunUntil([&] { return enemies._EnemyParent.IsShownSelf(); }, 10);
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  run.driver.RunUntil([&] { return boss->_State == eEnemyState::Attack; }, 5);
  enemies.EnemyBossKill();
  EXPECT_TRUE(boss->_IsDead);
  run.driver.RunUntil([&] { return run.Is(eGameState::Result); }, 15);
  EXPECT_EQ(run.result().results, std::vector{true});
  EXPECT_GE(run.ingame._CurrentKillEnemyCount, 1);
}

TEST_F(EnemyTest, AWarningFillsOverItsLifetimeAndThenCompletesOnce) {
  int completions = 0;
  Warning& warning = Warning::CreateWarningCircle(enemies.node(), {}, 2, 1, [&] { ++completions; });
  const Handle<Warning> held = warning;
  EXPECT_EQ(warning._Duration, 0);
  run.driver.RunFor(0.5f);
  EXPECT_NEAR(warning._Duration, 0.5f, 0.02f);
  run.driver.RunFor(0.6f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(held);
  // One removed by its owner ends without its completion; one that nobody sees completes at once, or on hiding.
  Warning::CreateWarningCircle(enemies.node(), {}, 2, 1, [&] { ++completions; }).Destroy();
  Node& hidden = enemies.node().AddChild("Hidden");
  hidden.Hide();
  Warning::CreateWarningCircle(hidden, {}, 2, 1, [&] { ++completions; });
  EXPECT_EQ(completions, 2);
  Node& later = enemies.node().AddChild("Later");
  const Handle<Warning> hiding = Warning::CreateWarningCircle(later, {}, 2, 5, [&] { ++completions; });
  run.driver.Step(2);
  later.Hide();
  run.driver.Step(2);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(hiding);
  Warning& endless = Warning::CreateWarningLine(enemies.node(), {}, 1, 2.5f, 0, -1, Warning::eWarningDirection::Left);
  run.driver.RunFor(2);
  EXPECT_EQ(endless._Duration, 0);
  EXPECT_EQ(endless._FillCenter, 0);
  EXPECT_EQ(endless._FillDirection, 0);
}

TEST_F(EnemyTest, CrowdControlForAllReachesEveryEnemy) {
  Add(kBasic, {3, 0});
  Add(kBasic, {-3, 0});
  enemies.AddCrowdControlAll(eCrowdControl::Stun, 0, 0, 2, eCrowdControlCondition::SetItem);
  for (EnemyBase* enemy : enemies.GetEnemies()) EXPECT_TRUE(enemy->IsMoveBlock());
}

// Shots counted frame by frame while the enemies play, until `frames` have passed.
std::vector<int> ShotsPerFrame(const std::function<void()>& step, const std::function<int()>& shots, int frames) {
  std::vector<int> counts;
  int before = shots();
  for (int frame = 0; frame < frames; ++frame) {
    step();
    const int now = shots();
    counts.push_back(now - before);
    before = now;
  }
  return counts;
}

std::vector<int> Bursts(const std::vector<int>& perFrame) {
  std::vector<int> bursts;
  for (const int count : perFrame)
    if (count > 0) bursts.push_back(count);
  return bursts;
}

// Its arms fire p[1] volleys on consecutive frames, each shot along its arm, away from the centre.
TEST_F(EnemyTest, TheRotateBossFiresAVolleyFromEveryArmOnConsecutiveFrames) {
  EnemyBase& boss = Add(kRotate, {0, 6}, 1000, true, 0, 1);
  boss._FireTimer = kPhysicsStep / 2;
  Play(kPhysicsStep + 0.5f + 0.9f);  // the stop, and most of the arms' warnings
  ASSERT_EQ(boss._State, eEnemyState::Attack);
  int warnings = 0;
  for (Node* child : boss._FirePoint.Children()) warnings += child->Get<Warning>() ? 1 : 0;
  EXPECT_EQ(warnings, 3);
  const std::vector<int> perFrame = ShotsPerFrame([&] { Play(kPhysicsStep); }, [&] { return EnemyShots(); }, 20);
  EXPECT_EQ(Bursts(perFrame), (std::vector{3, 3, 3, 3, 3}));
  const auto first = std::find(perFrame.begin(), perFrame.end(), 3);
  EXPECT_EQ(std::count(first, first + 5, 3), 5);  // five frames in a row
  for (const Node* node : ObjectManager::getInstance()._BulletParent.Children()) {
    const Bullet* shot = node->Get<Bullet>();
    if (!shot || shot->_IsPlayer) continue;
    const Vec2 out = node->WorldPosition() - boss._FirePoint.WorldPosition();
    EXPECT_GT(Dot(out, node->Up()), 0);  // it flies outwards from the arm
  }
  Play(0.6f);
  EXPECT_EQ(boss._State, eEnemyState::Move);
}

TEST_F(EnemyTest, TheSpinBossSpiralsInTurnedVolleysAndRingsOnConsecutiveFrames) {
  EnemyBase& boss = Add(kSpin, {0, 6}, 1000, true, 0, 2);
  boss._FireTimer = kPhysicsStep / 2;
  Play(kPhysicsStep + 0.95f);  // the six warnings
  std::vector<float> firstAngles;
  std::vector<int> perFrame;
  for (int frame = 0; frame < 30; ++frame) {
    const int before = EnemyShots();
    Play(kPhysicsStep);
    perFrame.push_back(EnemyShots() - before);
    if (firstAngles.empty() && perFrame.back() == 6) {
      for (const Node* node : ObjectManager::getInstance()._BulletParent.Children()) {
        const Bullet* shot = node->Get<Bullet>();
        if (shot && !shot->_IsPlayer) firstAngles.push_back(node->WorldRotation());
      }
    }
  }
  EXPECT_EQ(Bursts(perFrame), (std::vector{6, 6, 6}));
  ASSERT_EQ(firstAngles.size(), 6u);
  EXPECT_NEAR(std::remainder(firstAngles[0] - 30, 60.f), 0, 0.01f);
  // The second volley is turned ten degrees on.
  std::vector<float> second;
  const auto children = ObjectManager::getInstance()._BulletParent.Children();
  for (const Node* node : children) {
    const Bullet* shot = node->Get<Bullet>();
    if (shot && !shot->_IsPlayer) second.push_back(node->WorldRotation());
  }
  ASSERT_EQ(second.size(), 18u);
  EXPECT_NEAR(std::remainder(second[6] - 40, 60.f), 0, 0.01f);
  Play(1);
  EXPECT_EQ(boss._State, eEnemyState::Move);

  // The rings: three of sixteen, with no wait between them, on three frames in a row.
  for (Node* node : ObjectManager::getInstance()._BulletParent.Children())
    if (Bullet* shot = node->Get<Bullet>()) shot->Destroy();
  boss._FireTimer = kPhysicsStep / 2;
  Play(kPhysicsStep + 0.95f);
  const std::vector<int> rings = ShotsPerFrame([&] { Play(kPhysicsStep); }, [&] { return EnemyShots(); }, 10);
  EXPECT_EQ(Bursts(rings), (std::vector{16, 16, 16}));
  const auto first = std::find(rings.begin(), rings.end(), 16);
  EXPECT_EQ(std::count(first, first + 3, 16), 3);
}

TEST_F(EnemyTest, TheExpandFiresSporesAtItsSizeAndItsStarVolleysCountUnrounded) {
  EnemyBase& plain = Add(kExpand, {0, 4});
  plain._FireDelay = 1;
  plain._FireTimer = kPhysicsStep / 2;
  Play(0.6f);
  std::vector<const Node*> spores;
  for (const Node* node : ObjectManager::getInstance()._BulletParent.Children())
    if (node->Get<Bullet>()) spores.push_back(node);
  ASSERT_EQ(spores.size(), 3u);
  for (const Node* spore : spores) EXPECT_FLOAT_EQ(spore->WorldScale().x, 1.5f);
  // Its shape swells with its picture.
  auto& expand = static_cast<EnemyKinds::Expand&>(plain);
  Play(0.5f);
  enemies.GameRoutine();
  EXPECT_FLOAT_EQ(expand._Collider.radius, expand._BodySprite.node().scale.x * 0.5f);
  plain.Dead(false, false);

  EnemyBase& boss = Add(kExpand, {0, 6}, 1000, true, 0, 2);
  boss._SkillCount = 2;
  boss._FireTimer = kPhysicsStep / 2;
  // The lasers' star, their half second, the spores' warnings.
  Play(kPhysicsStep + 1 + 0.5f + 0.9f);
  const std::vector<int> volleys = ShotsPerFrame([&] { Play(kPhysicsStep); }, [&] { return EnemyShots(); }, 40);
  EXPECT_EQ(Bursts(volleys), (std::vector{5, 5, 5}));
}

// The boss's bomb flies a second and bursts as wide as the boss's fourth value, or at once on the player.
TEST_F(EnemyTest, AnEnemyBombBurstsAfterItsFlightOrOnThePlayer) {
  EnemyBase& boss = Add(kExpand, {0, 8}, 1000, true);
  run.player._NowHp = run.player._OverallHp = 1000;
  Bullet& bomb = boss.AddBullet(BulletTemplates::EnemyBomb, 2, 1, {0, 4.5f}, 180, 1);
  auto& burst = static_cast<BombBullet&>(bomb);
  run.driver.RunFor(0.9f);
  EXPECT_FALSE(burst._IsBomb);
  EXPECT_EQ(run.player._NowHp, 1000);
  run.driver.RunFor(0.2f);
  EXPECT_TRUE(burst._IsBomb);  // two units short of the player, inside its 2.5-unit blast
  EXPECT_LT(run.player._NowHp, 1000);
  const Handle<Bullet> held = bomb;
  run.driver.RunFor(0.55f);
  EXPECT_FALSE(held);

  run.player._IsInvi = false;
  run.driver.RunFor(2);
  const float hp = run.player._NowHp;
  Bullet& close = boss.AddBullet(BulletTemplates::EnemyBomb, 2, 1, {0, 0.3f}, 0, 1);
  run.driver.Step(2);
  EXPECT_TRUE(static_cast<BombBullet&>(close)._IsBomb);
  EXPECT_LT(run.player._NowHp, hp);
}

// The pausing kinds hold still for their listed waits and fire nothing at all.
TEST_F(EnemyTest, ThePausingKindsHoldForTheirWaitsAndFireNothing) {
  const struct {
    int index, skill;
    float hold;
  } cases[] = {
      {kBomb, 1, 5 * 0.1f + 0.5f},  {kCloud, 2, 0.5f},
      {kCloud, 3, 3 * 0.2f + 0.5f}, {kSlow, 3, 0.15f + 0.35f + 3 * 0.15f + 0.5f},
      {kWeb, 3, 13 * 0.15f + 0.5f}, {kSelfHeal, 3, 2},
  };
  for (const auto& [index, skill, hold] : cases) {
    EnemyBase& boss = Add(index, {0, 6}, 1000, true, 0, 3);
    boss._SkillCount = skill;
    boss._FireTimer = kPhysicsStep / 2;
    Play(kPhysicsStep);
    ASSERT_EQ(boss._State, eEnemyState::Attack) << index << " skill " << skill;
    const Vec2 at = boss.Position();
    Play(hold - 2 * kPhysicsStep);
    EXPECT_EQ(boss._State, eEnemyState::Attack) << index << " skill " << skill;
    EXPECT_EQ(boss.Position(), at);
    Play(3 * kPhysicsStep);
    EXPECT_EQ(boss._State, eEnemyState::Move) << index << " skill " << skill;
    EXPECT_EQ(EnemyShots(), 0);
    EXPECT_TRUE(boss._FirePoint.Children().empty());
    boss.Destroy();
  }
}

// At its last twentieth, every hit holds a Bomb boss still and winds its skill timer back.
TEST_F(EnemyTest, ABombBossPausesOnEveryHitAtFivePercentOrLess) {
  EnemyBase& boss = Add(kBomb, {0, 6}, 1000, true, 0, 2);
  boss._FireDelay = 5;
  boss.Hit("Test", 949, eDamageHitType::Hit);
  EXPECT_EQ(boss._State, eEnemyState::Move);  // 51 left
  boss.Hit("Test", 1, eDamageHitType::Hit);
  EXPECT_EQ(boss._State, eEnemyState::Attack);  // 50 left
  EXPECT_EQ(boss._FireTimer, boss._FireDelay);
  for (int hit = 0; hit < 4; ++hit) {
    Play(0.5f);
    boss.Hit("Test", 1, eDamageHitType::Hit);
    EXPECT_EQ(boss._State, eEnemyState::Attack);
  }
  Play(1.1f);
  EXPECT_EQ(boss._State, eEnemyState::Move);
  EXPECT_EQ(EnemyShots(), 0);
}

// The body's motion calls the kinds' turn and fire hooks at its clip events of those names, and nothing else does.
TEST_F(EnemyTest, TheBodysClipEventsCallTheTurnAndFireHooks) {
  struct Marked : EnemyBase {
    using EnemyBase::EnemyBase;
    void TurnDirectionEnter() override { ++turns; }
    void BasicFireEnter() override { ++fires; }
    int turns = 0, fires = 0;
  };
  Marked& enemy = Spawn<Marked>(enemies._EnemyParent, "Marked", EnemyTemplates()[0]);
  for (const std::string_view name : {"TurnDirectionEnter", "BasicFireEnter", "BasicFireEnter", "Other"}) {
    enemy._BodyAnimator.onEvent.Emit(ClipEvent{.name = std::string(name)});
  }
  EXPECT_EQ(enemy.turns, 1);
  EXPECT_EQ(enemy.fires, 2);
  enemy.Destroy();
}

// A hit sets it healing a share of its hit points every half second, one hit point at the least.
TEST_F(EnemyTest, ASelfHealEnemyHealsItsShareAfterAHit) {
  EnemyData& row = DataManager::getInstance()._DicEnemyData[kSelfHeal];
  row.Param02 = 2;
  for (const auto& [percentage, tick] : {std::pair{3.f, 6.f}, {0.1f, 1.f}}) {
    row.Param01 = percentage;
    EnemyBase& enemy = Add(kSelfHeal, {4, 4}, 200);
    enemy.Hit("Test", 100, eDamageHitType::Hit);
    Play(0.45f);
    EXPECT_EQ(enemy._NowHp, 100);
    Play(0.1f);
    EXPECT_EQ(enemy._NowHp, 100 + tick) << percentage;
    Play(1.6f);
    EXPECT_EQ(enemy._NowHp, 100 + 4 * tick) << percentage;  // two seconds of it, and no more
    enemy.Destroy();
  }
}

// An ordinary Rush lunges at twice its pace within three units of the player; a Straight one keeps its face to its
// course.
TEST_F(EnemyTest, ARushDoublesItsPaceNearThePlayerAndAStraightFacesItsCourse) {
  EnemyData& row = DataManager::getInstance()._DicEnemyData[kRush];
  row.Param01 = 3;
  row.Param02 = 2;
  const auto stride = [&](Vec2 from) {
    EnemyBase& rush = Add(kRush, from);
    Play(0.25f);
    const float distance = Distance(from, rush.Position());
    rush.Destroy();
    return distance;
  };
  EXPECT_NEAR(stride({0, 2.8f}) / stride({0, 8}), 2, 0.02f);

  EnemyBase& straight = *enemies.AddEnemy({-6, 0}, kStraight, 100, 5, 1, 2, 1, false, 0, 0);
  Play(0.1f);
  // The picture's nose points up: turned a quarter to the right, it heads along +x.
  const Node& heading = *straight._BodySprite.node().parent();
  EXPECT_NEAR(std::remainder(heading.rotation - (-90.f), 360.f), 0, 0.01f);
}

// A spinner at speed 1 swings its 190 degrees in about 6.3 s of its life, then curls on more and more slowly.
TEST_F(EnemyTest, ASpinnerSwingsRoundThenCurlsOnSlowing) {
  EnemyBase& boss = Add(kSpin, {0, 8}, 1000, true);
  std::vector<float> params(10, 0);
  params[8] = 20;  // its life
  Bullet& spinner = BulletTemplates::EnemySpinner.Spawn(ObjectManager::getInstance()._BulletParent, {0, 8}, 0, 1);
  spinner.SetBullet("Enemy", false, 1, 1, 0, 1, 0, std::make_shared<const std::vector<float>>(params), false, &boss);
  const auto& swinging = static_cast<const SpinBullet&>(spinner);
  run.driver.RunFor(6.2f);
  EXPECT_LT(spinner.node().WorldRotation() - swinging._DefualtAngle, 190);
  run.driver.RunFor(0.25f);
  const float turned = spinner.node().WorldRotation();
  EXPECT_GE(turned - swinging._DefualtAngle, 190);
  run.driver.RunFor(1);
  const float firstSecond = spinner.node().WorldRotation() - turned;
  run.driver.RunFor(1);
  const float secondSecond = spinner.node().WorldRotation() - turned - firstSecond;
  EXPECT_GT(firstSecond, 0);
  EXPECT_LT(secondSecond, firstSecond);
}

// With the template's values all 0, a drifting shot heads straight on at three quarters of its speed for a quarter
// of a second, then at its full speed.
TEST_F(EnemyTest, ADriftingShotStartsAtThreeQuartersOfItsSpeed) {
  EnemyBase& boss = Add(kSpin, {5, 8}, 1000, true);
  Bullet& shot = BulletTemplates::EnemyDrifter.Spawn(ObjectManager::getInstance()._BulletParent, {5, 0}, 0, 1);
  shot.SetBullet("Enemy", false, 4, 1, 0, 1, 0, nullptr, false, &boss);
  const auto y = [&] { return shot.node().WorldPosition().y; };
  run.driver.RunFor(0.2f);
  EXPECT_NEAR(y(), 0.75f * 4 * 0.2f, 4.f / 60);
  run.driver.RunFor(0.3f);
  const float before = y();
  run.driver.RunFor(0.5f);
  EXPECT_NEAR(y() - before, 4 * 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(shot.node().WorldPosition().x, 5);
}

}  // namespace
}  // namespace pellido
