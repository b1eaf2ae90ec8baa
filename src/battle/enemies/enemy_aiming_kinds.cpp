// The kinds that move or aim in their own way: Basic, Straight, Rush, Accelerator and Rotate.
#include "battle/enemies/enemy_kinds.h"
#include "battle/run/background_manager.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/enemy_bullets.h"
#include "foundation/data/enemy_data.h"
#include "foundation/data/utilities.h"

namespace pellido::EnemyKinds {
namespace {

using eWarningDirection = Warning::eWarningDirection;
using eAnimation = EnemyBase::eEnemyAnimation;

constexpr float kAimTime = 1;  // the warning turns with the player this long before the attack
constexpr std::string_view kShotSound = "enemy_shot", kDashSound = "enemy_dash", kLaunchSound = "enemy_launch";
constexpr std::string_view kRevSound = "enemy_rev", kWhirlSound = "enemy_whirl";

bool CoinIsZero() { return Rng().Range(0, 2) == 0; }

void Remove(const Handle<Warning>& warning) {
  if (Warning* shown = warning.Get()) shown->Destroy();
}

}  // namespace

// --- Basic.

Basic::Basic(const EnemyTemplate& recipe) : EnemyBase(recipe), _LaserTemplate(BulletTemplates::EnemyLaser) {}

// Chase: it winds up and runs the player down for five seconds.
Routine Basic::Skill01Fire() {
  constexpr float kChaseTime = 5;
  PlayAnimation(eAnimation::Warning);
  for (float elapsed = 0; elapsed < kChaseTime; elapsed += Time().delta) {
    if (!IsMoveBlock()) StepTowards(PlayerPosition(), _OverallMoveSpeed * P(0));
    co_await NextFrame();
  }
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Laser sweep: a long warning filling from the side it will turn to, then a beam that swings 120 degrees.
Routine Basic::Skill02Fire() {
  constexpr float kWarningTime = 1.5f, kLaserTime = 2, kBeforeSweep = 0.5f, kSweepTime = 1, kSweepSpeed = 120;
  PlayAnimation(eAnimation::Warning);
  const bool left = CoinIsZero();
  const float angle = AimAngle();
  LineWarning(kLongLineWidth, kLongLineLength, angle, kWarningTime,
              left ? eWarningDirection::Left : eWarningDirection::Right);
  co_await Seconds(kWarningTime);
  Handle<Bullet> laser = AddLaser(_LaserTemplate, angle, kLaserTime);
  co_await Seconds(kBeforeSweep);
  for (float elapsed = 0; elapsed < kSweepTime; elapsed += Time().delta) {
    if (Bullet* beam = laser.Get()) {
      beam->node().SetWorldRotation(beam->node().WorldRotation() + kSweepSpeed * Time().delta * (left ? -1.f : 1.f));
    }
    co_await NextFrame();
  }
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// --- Straight.

void Straight::Move(float moveSpeed) {
  FaceCourse();
  EnemyBase::Move(moveSpeed);
}

// --- Rush.

Rush::Rush(const EnemyTemplate& recipe)
    : EnemyBase(recipe),
      _BulletTemplate(BulletTemplates::EnemyThorn),
      _MissileTemplate(BulletTemplates::EnemyMissile) {}

void Rush::Move(float moveSpeed) {
  if (_State != eEnemyState::Move || IsMoveBlock()) return;
  const bool isClose = Distance(PlayerPosition(), Position()) <= P(0);
  // It lunges when it gets close, and the player hears it coming.
  if (isClose && !isNear_ && P(1) > 1) PlaySoundInView(kDashSound);
  isNear_ = isClose;
  const float factor = isClose ? P(1) : 1;
  FaceCourse();
  EnemyBase::Move(factor * moveSpeed);
}

// Aimed burst: p[3] thorns, one every 0.05 s, straight at the player.
Routine Rush::Skill01Fire() {
  constexpr float kShotGap = 0.05f;
  co_await Aim(LineWarning(kShortLineWidth, kShortLineLength, 0, kAimTime), kAimTime, true);
  co_await Shots(static_cast<int>(P(3)), kShotGap, true, [this] {
    AddBullet(_BulletTemplate, P(4), P(2), Position(), AimAngle(), kShotScale);
    PlaySound(kShotSound);
  });
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Three dashes, each aimed for a second behind a wide warning.
Routine Rush::Skill02Fire() {
  constexpr int kDashes = 3;
  for (int dash = 0; dash < kDashes; ++dash) {
    const Handle<Warning> warning = LineWarning(kWideLineWidth, kWideLineLength, 0, kAimTime);
    co_await Aim(warning, kAimTime, true);
    const Vec2 direction = PlayerPosition() - Position();
    Remove(warning);
    PlayAnimation(eAnimation::Attack_02);
    PlaySound(kDashSound);
    const Vec2 heading = direction.Normalized();
    for (float elapsed = 0; elapsed < P(6); elapsed += Time().delta) {
      if (!IsMoveBlock()) {
        const Vec2 next = Position() + heading * (_OverallMoveSpeed * Time().delta * P(5));
        // The wall ends the dash where it stands, and the next warning comes at once.
        if (BackgroundManager::IsBackgroundOverPosition(next)) break;
        node().SetWorldPosition(next);
      }
      co_await NextFrame();
    }
  }
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Missile trio: three missiles fanned out, which then bend towards the player.
Routine Rush::Skill03Fire() {
  constexpr float kWarningScale = 3, kWarningTime = 1.2f;
  CircleWarning(kWarningScale, kWarningTime);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : {0.f, 120.f, 240.f}) AddBullet(_MissileTemplate, P(8), P(7), Position(), angle, kShotScale);
  PlaySound(kLaunchSound);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// --- Accelerator.

Accelerator::Accelerator(const EnemyTemplate& recipe)
    : EnemyBase(recipe), _BulletTemplate(BulletTemplates::EnemyShot), _LaserTemplate(BulletTemplates::EnemyLaser) {}

void Accelerator::ResetMovement(const EnemyData& data) {
  EnemyBase::ResetMovement(data);
  _ChangeDelay = P(0);
  _ChangeSpeed = P(1);
  _ChangeTimer = Rng().Range(P(0) * 0.5f, P(0));
  _isAccel = CoinIsZero();
}

void Accelerator::Move(float moveSpeed) {
  _ChangeTimer -= Time().delta;
  if (_ChangeTimer <= 0) {
    _ChangeTimer = _ChangeDelay;
    _isAccel = !_isAccel;
    if (_isAccel && _ChangeSpeed > 1) PlaySoundInView(kRevSound);
  }
  // Its wobble quickens with it, so the change of pace shows.
  constexpr float kFastMotion = 1.8f;
  _BodyAnimator.speed = _isAccel ? kFastMotion : 1;
  EnemyBase::Move(moveSpeed * (_isAccel ? _ChangeSpeed : 1));
}

// Aimed triple: three shots a quarter of a second apart.
Routine Accelerator::Skill01Fire() {
  constexpr float kShotGap = 0.25f, kShotSpeed = 7.5f;
  constexpr int kShots = 3;
  co_await Aim(LineWarning(kShortLineWidth, kShortLineLength, 0, kAimTime), kAimTime, false);
  co_await Shots(kShots, kShotGap, false, [this] {
    AddBullet(_BulletTemplate, kShotSpeed, Position(), AimAngle(), kShotScale);
    PlaySound(kShotSound);
  });
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Three-way pairs: a pair of shots down each of three lines, one line after the other.
Routine Accelerator::Skill02Fire() {
  constexpr float kShotSpeed = 7.5f;
  PlayAnimation(eAnimation::Rotate_Stop);
  co_await Seconds(0.5f);
  PlayAnimation(eAnimation::Attack_02);
  co_await Seconds(0.2f);
  for (const float angle : {60.f, -60.f, -180.f}) {
    LineWarning(kShortLineWidth, kShortLineLength, angle, kAimTime);
    co_await Seconds(kAimTime);
    co_await Seconds(0.1f);
    AddBullet(_BulletTemplate, kShotSpeed, FirePosition(), angle, kShotScale);
    PlaySound(kShotSound);
    co_await Seconds(0.1f);
    AddBullet(_BulletTemplate, kShotSpeed, FirePosition(), angle, kShotScale);
    co_await Seconds(0.4f);
  }
  PlayAnimation(eAnimation::Rotate_Start);
  SetState(eEnemyState::Move);
}

// Laser sweep: three beams 120 degrees apart swing a third of a turn back to where they began.
Routine Accelerator::Skill03Fire() {
  constexpr float kLaserTime = 1, kSweepTime = 1, kSweep = 120;
  _FirePoint.rotation = 0;
  co_await Seconds(0.2f);
  _FirePoint.rotation = 0;
  const bool left = CoinIsZero();
  const eWarningDirection direction = left ? eWarningDirection::Left : eWarningDirection::Right;
  for (const float angle : {60.f, -60.f, -180.f})
    LineWarning(kLongLineWidth, kLongLineLength, angle, kAimTime, direction);
  co_await Seconds(kAimTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : {60.f, -60.f, -180.f}) AddLaser(_LaserTemplate, angle, kLaserTime);
  for (float elapsed = 0; elapsed < kSweepTime; elapsed += Time().delta) {
    const float left01 = std::max(0.f, std::min(1.f, (kSweepTime - elapsed) / kSweepTime));
    _FirePoint.rotation = (left ? kSweep : -kSweep) * left01;
    co_await NextFrame();
  }
  _FirePoint.rotation = 0;
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// --- Rotate.

namespace {

// The muzzles at the tips of the three arms, from the body's centre at scale 1.
constexpr Vec2 kArmMuzzles[] = {{0, 0.5f}, {0.433f, -0.25f}, {-0.433f, -0.25f}};

}  // namespace

Rotate::Rotate(const EnemyTemplate& recipe)
    : EnemyBase(recipe), _Collider(node().AddChild("Collider")), _BulletTemplate(BulletTemplates::EnemyThorn) {
  // On the body, so that they go round with its spin.
  for (const Vec2 muzzle : kArmMuzzles) _ArmFirePoint.push_back(&_BodySprite.node().AddChild("Arm", muzzle));
}

void Rotate::Move(float moveSpeed) {
  _Collider.rotation = _BodySprite.node().rotation;
  EnemyBase::Move(moveSpeed);
}

float Rotate::ArmAngle(const Node& arm) const { return Utilities::GetAngle(FirePosition(), arm.WorldPosition()); }

// Arm volleys: it stops spinning, a warning runs out along each arm, and every arm fires p[1] times, once a frame.
Routine Rotate::Skill01Fire() {
  constexpr float kVolleyGap = 0.0095f;  // under a frame: one volley each frame
  PlayAnimation(eAnimation::Rotate_Stop);
  co_await Seconds(kRecovery);
  PlayAnimation(eAnimation::Attack_01);
  std::vector<Handle<Warning>> warnings;
  for (const Node* arm : _ArmFirePoint) {
    warnings.push_back(Warning::CreateWarningLine(_FirePoint, arm->WorldPosition(), kShortLineWidth, kShortLineLength,
                                                  ArmAngle(*arm), kAimTime, eWarningDirection::None));
  }
  for (float elapsed = 0; elapsed < kAimTime; elapsed += Time().delta) {
    for (size_t i = 0; i < warnings.size(); ++i) {
      Warning* warning = warnings[i].Get();
      if (!warning) continue;
      warning->node().SetWorldPosition(_ArmFirePoint[i]->WorldPosition());
      warning->node().SetWorldRotation(ArmAngle(*_ArmFirePoint[i]));
    }
    co_await NextFrame();
  }
  const int volleys = static_cast<int>(P(1));
  for (int volley = 0; volley < volleys; ++volley) {
    co_await Seconds(kVolleyGap);
    for (const Node* arm : _ArmFirePoint)
      AddBullet(_BulletTemplate, P(2), P(0), arm->WorldPosition(), ArmAngle(*arm), kShotScale);
    if (volley == 0) PlaySound(kWhirlSound);
  }
  co_await Seconds(kRecovery);
  PlayAnimation(eAnimation::Rotate_Start);
  SetState(eEnemyState::Move);
}

// Charge: it stops, aims a wide warning at the player for a second, and runs at them for p[4] s.
Routine Rotate::Skill02Fire() {
  PlayAnimation(eAnimation::Rotate_Stop);
  co_await Aim(LineWarning(kWideLineWidth, kWideLineLength, 0, kAimTime), kAimTime, false);
  PlayAnimation(eAnimation::Attack_02);
  PlaySound(kDashSound);
  for (float elapsed = 0; elapsed < P(4); elapsed += Time().delta) {
    if (!IsMoveBlock()) StepTowards(PlayerPosition(), _OverallMoveSpeed * P(3));
    co_await NextFrame();
  }
  co_await Seconds(kRecovery);
  PlayAnimation(eAnimation::Rotate_Start);
  SetState(eEnemyState::Move);
}

}  // namespace pellido::EnemyKinds
