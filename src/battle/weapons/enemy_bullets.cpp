/*
 * Steers the hostile shots and holds the recipes they are made from. For the missile and the
 * swinging shot, InitializeBullet takes the heading from the node and the lifetime from the
 * parameters, and BulletRoutine works from both, so the shot must be turned and given its
 * parameters first. The routines wait a frame, then loop: turn or drift, move, and Destroy when
 * the shot leaves the arena or its own limit is reached. The laser and the bomb only change the
 * look of their shared bases. A recipe's takeFromPool picks the class that flies the shot.
 */
#include "battle/weapons/enemy_bullets.h"

#include <cmath>

#include "battle/layers.h"
#include "battle/units/player_manager.h"
#include "foundation/data/utilities.h"

namespace pellido {
namespace {

// A missile reaches full speed in 1 / 0.35 s, about 2.9 s from rest.
constexpr float kMissileAcceleration = 0.35f;
// Indexes from zero, so the missile needs at least ten parameters and the swinging shot nine; a
// player weapon's list holds three.
constexpr size_t kMissileLifeParam = 9, kSpinLifeParam = 8;
// Degrees a second for each unit of _BulletSpeed: at speed 2 the shot turns 60 degrees a second
// and reaches 190 in about 3.2 s, then curls on from half that rate.
constexpr float kSwingSpeed = 30, kSwingEnd = 190, kCurlShare = 0.5f;
constexpr float kDivideTime = 0.25f;
constexpr float kWobble = 0.15f, kDriftShare = 0.5f, kWobbleForward = 0.75f;

// Headings are kept from 0 to 360, so a missile bends from there to its aim however far round that is.
float Wrapped(float degrees) {
  // fmod keeps the sign of its input: 450 gives 90, but -90 stays -90 and needs the extra turn to
  // become 270.
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

// With no PlayerManager the missile steers for the origin instead of failing.
Vec2 PlayerPosition() {
  const PlayerManager* players = PlayerManager::FindInstance();
  return players ? players->GetPlayerPosition() : Vec2{};
}

}  // namespace

// --- The homing missile.

void MissileBullet::InitializeBullet() {
  // A pooled shot may still hold the trail of its last flight, which would otherwise stretch to
  // the new fire point.
  if (ribbon_) ribbon_->Clear();
  _CurrentSpeed = 0;
  _CurrentRadius = Wrapped(node().WorldRotation());
  _CurrentLifeTime = Param(kMissileLifeParam);
}

// Heading and speed grow together: the faster the missile flies, the more its heading is the aim
// and the less the one it was fired at.
Routine MissileBullet::BulletRoutine() {
  co_await NextFrame();
  // A lifetime of zero or less ends the shot here, before it has moved.
  if (_CurrentLifeTime <= 0) {
    Destroy();
    co_return;
  }
  while (true) {
    const float dt = Time().delta;
    _CurrentLifeTime -= dt;
    // At _BulletSpeed 4 this adds 1.4 units of speed each second; the min stops a long frame from
    // overshooting, which also keeps the weight below within 1.
    if (_CurrentSpeed < _BulletSpeed)
      _CurrentSpeed = std::min(_CurrentSpeed + dt * _BulletSpeed * kMissileAcceleration, _BulletSpeed);
    const float aim = Utilities::GetAngle(node().WorldPosition(), PlayerPosition());
    // The blend starts from the firing heading, not the current one. Fired at 0 with the aim at
    // 90, the missile points to 45 at half speed and follows the aim exactly at full speed. The
    // test avoids dividing by a zero speed.
    const float weight = _BulletSpeed > 0 ? _CurrentSpeed / _BulletSpeed : 0;
    node().SetWorldRotation(Lerp(_CurrentRadius, aim, weight));
    MoveForward(_CurrentSpeed * dt);
    if (IsOutsideArena() || _CurrentLifeTime <= 0) {
      Destroy();
      co_return;
    }
    co_await NextFrame();
  }
}

// --- The swinging shot.

void SpinBullet::InitializeBullet() {
  if (ribbon_) ribbon_->Clear();
  _CurrentSpeed = 0;
  _CurrentLifeTime = Param(kSpinLifeParam);
  // The swing is added to this heading, so it has to be read before the routine first turns the
  // node.
  _DefualtAngle = node().WorldRotation();
}

Routine SpinBullet::BulletRoutine() {
  co_await NextFrame();
  // The countdown runs on a local copy; _CurrentLifeTime keeps the full lifetime.
  float swing = kSwingSpeed, angle = 0, left = _CurrentLifeTime;
  if (left <= 0) {
    Destroy();
    co_return;
  }
  while (true) {
    const float dt = Time().delta;
    left -= dt;
    if (angle < kSwingEnd) {
      // The turn is summed in angle and clamped, so whatever the frame rate the swing ends exactly
      // 190 degrees from the firing heading.
      angle = std::min(angle + dt * _BulletSpeed * swing, kSwingEnd);
      node().SetWorldRotation(_DefualtAngle + angle);
    } else {
      // Curls on, slower and slower as its time runs out.
      node().SetWorldRotation(node().WorldRotation() + dt * _BulletSpeed * swing * kCurlShare);
      // The loss per second equals the seconds left: entering the curl with 2 s to go, swing falls
      // from 30 to about 28. The max keeps a long lifetime from turning the shot back the other
      // way.
      if (swing > 0) swing = std::max(swing - dt * left, 0.f);
    }
    MoveForward(_BulletSpeed * dt);
    if (IsOutsideArena() || left <= 0) {
      Destroy();
      co_return;
    }
    co_await NextFrame();
  }
}

void SpinBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Hit(other, false);
}

// --- The drifting shot.

void SelfHealSkill01Bullet::SetBullet(bool needDivide, float x, float y, float parent) {
  // Sets only the drift; speed and damage come through the inherited SetBullet overloads.
  _NeedDivide = needDivide;
  _MoveX = x;
  _MoveY = y;
  _MoveParent = parent;
}

// Moves once per physics step and has no lifetime, so a shot without _NeedDivide flies until it
// leaves the arena.
Routine SelfHealSkill01Bullet::BulletRoutine() {
  co_await NextFrame();
  float divideTimer = kDivideTime;
  while (true) {
    co_await PhysicsStep();
    const float step = Time().delta;  // the step length inside a physics step
    divideTimer -= step;
    // With _NeedDivide set the shot ends here, a quarter of a second into its flight.
    if (divideTimer <= 0 && _NeedDivide) {
      Destroy();
      co_return;
    }
    // A direction in the shot's own axes, y being forward. With _MoveX 1, _MoveY 1 and _MoveParent
    // 0 it is (0.15, 0.9) at first and (0, 1) afterwards.
    const Vec2 local = divideTimer > 0
                           ? Vec2{_MoveX * kWobble + _MoveParent * kDriftShare, _MoveY * kWobble + kWobbleForward}
                           : Vec2{_MoveParent * kDriftShare, 1};
    // ToWorld applies the node's scale, so the step is divided by it first, or larger shots would
    // fly faster. At speed 4, scale 2 and a step of 0.02 s, 0.04 local units become 0.08 in the
    // world. The floor avoids dividing by a zero scale.
    node().SetWorldPosition(node().ToWorld(local * (_BulletSpeed * step / std::max(node().WorldScale().x, 1e-6f))));
    if (IsOutsideArena()) {
      Destroy();
      co_return;
    }
  }
}

// --- The enemy's laser.

AcceleratorSkill03Bullet::AcceleratorSkill03Bullet(const BulletTemplate& recipe) : LaserBullet(recipe) {
  // Its flares are the hostile ones, untinted.
  for (Node* flare : {picture_.Find("Muzzle"), &_HitParticle}) {
    // Relies on the LaserBullet constructor, which has already run, for both nodes and their
    // sprite renderers.
    auto* sprite = flare->Get<SpriteRenderer>();
    sprite->SetSprite("bullet/enemy_laser_hit");
    sprite->color = kWhite;
  }
}

// --- The boss's bomb.

EnemyBombBullet::EnemyBombBullet(const BulletTemplate& recipe) : BombBullet(recipe) {
  if (SpriteRenderer* blast = _BombExplosion.Get<SpriteRenderer>()) blast->SetSprite("bullet/enemy_explosion");
}

namespace BulletTemplates {
namespace {

// Hostile shots are warm, with a dark rim, and burst in their own colour where they hit.
constexpr Color kEmber = Color::Hex(0xFF8A3C), kCoral = Color::Hex(0xFF6B6B), kLime = Color::Hex(0x9BD64A);
constexpr Color kSun = Color::Hex(0xFFC93C);

}  // namespace

// Designated initialisers must follow the order in which BulletTemplate declares its fields; those
// left out keep their defaults.
const BulletTemplate EnemyShot{.name = "EnemyShot",
                               .takeFromPool = Bullet::TakeFromPool<Bullet>,
                               .radius = 0.22f,
                               .collisionType = eBulletCollisionType::Remove,
                               .sprite = "bullet/enemy_shot",
                               .glow = kCoral};
const BulletTemplate EnemyThorn{.name = "EnemyThorn",
                                .takeFromPool = Bullet::TakeFromPool<Bullet>,
                                .radius = 0.2f,
                                .collisionType = eBulletCollisionType::Remove,
                                .sprite = "bullet/enemy_thorn",
                                .ribbon = {.seconds = 0.08f, .width = 0.14f, .color = kEmber.WithAlpha(0.6f)},
                                .glow = kEmber};
// Unlike the shot and the thorn, this recipe keeps the default collisionType.
const BulletTemplate EnemyBurr{.name = "EnemyBurr",
                               .takeFromPool = Bullet::TakeFromPool<Bullet>,
                               .radius = 0.26f,
                               .sprite = "bullet/enemy_burr",
                               .spin = 200,
                               .glow = kSun};
const BulletTemplate EnemyMissile{.name = "EnemyMissile",
                                  .takeFromPool = Bullet::TakeFromPool<MissileBullet>,
                                  .radius = 0.28f,
                                  .collisionType = eBulletCollisionType::Remove,
                                  .sprite = "bullet/enemy_missile",
                                  .ribbon = {.seconds = 0.35f, .width = 0.22f, .color = kEmber.WithAlpha(0.7f)},
                                  .glow = kEmber};
const BulletTemplate EnemySpinner{.name = "EnemySpinner",
                                  .takeFromPool = Bullet::TakeFromPool<SpinBullet>,
                                  .radius = 0.28f,
                                  .sprite = "bullet/enemy_spinner",
                                  .spin = 540,
                                  .ribbon = {.seconds = 0.4f, .width = 0.2f, .color = kCoral.WithAlpha(0.6f)},
                                  .glow = kCoral};
// The boss's bomb: it flies a second and bursts as wide as the boss's fourth value.
const BulletTemplate EnemyBomb{.name = "EnemyBomb",
                               .takeFromPool = Bullet::TakeFromPool<EnemyBombBullet>,
                               .radius = 0.3f,
                               .sprite = "bullet/enemy_bomb",
                               .spin = 160,
                               .glow = kSun};
const BulletTemplate EnemyLaser{.name = "EnemyLaser",
                                .takeFromPool = Bullet::TakeFromPool<AcceleratorSkill03Bullet>,
                                .radius = 0.25f,
                                .sprite = "bullet/enemy_laser",
                                .glow = kCoral};
// Flies exactly like the missile, since SlowSkill01Bullet adds nothing to it, and so needs the
// same ten parameters.
const BulletTemplate EnemySlime{.name = "EnemySlime",
                                .takeFromPool = Bullet::TakeFromPool<SlowSkill01Bullet>,
                                .radius = 0.28f,
                                .collisionType = eBulletCollisionType::Remove,
                                .sprite = "bullet/enemy_slime",
                                .ribbon = {.seconds = 0.3f, .width = 0.2f, .color = kLime.WithAlpha(0.6f)},
                                .glow = kLime};
const BulletTemplate EnemyDrifter{.name = "EnemyDrifter",
                                  .takeFromPool = Bullet::TakeFromPool<SelfHealSkill01Bullet>,
                                  .radius = 0.22f,
                                  .collisionType = eBulletCollisionType::Remove,
                                  .sprite = "bullet/enemy_drifter",
                                  .glow = kLime};

}  // namespace BulletTemplates

}  // namespace pellido
