// The kinds that fire in rings and stars around themselves: Spin and Expand.
#include "battle/enemies/enemy_kinds.h"
#include "battle/weapons/bullet_templates.h"

namespace pellido::EnemyKinds {
namespace {

using eWarningDirection = Warning::eWarningDirection;
using eAnimation = EnemyBase::eEnemyAnimation;

constexpr float kWarningTime = 1;  // every ring and star is announced this long
constexpr std::string_view kSpinSound = "enemy_spin", kSwellSound = "enemy_swell";

bool CoinIsZero() { return Rng().Range(0, 2) == 0; }

// The five points of a star turned by `start`.
std::array<float, 5> Star(float start) {
  constexpr float kPoint = 72;
  std::array<float, 5> angles{};
  for (size_t k = 0; k < angles.size(); ++k) angles[k] = start + kPoint * static_cast<float>(k);
  return angles;
}

}  // namespace

// --- Spin.

Spin::Spin(const EnemyTemplate& recipe)
    : EnemyBase(recipe), _BulletTemplate(BulletTemplates::EnemyBurr), _SpinTemplate(BulletTemplates::EnemySpinner) {}

// A single burr in any direction.
Routine Spin::BasicFire() {
  co_await Seconds(kRecovery);
  PlayAnimation(eAnimation::Attack_01);
  AddBullet(_BulletTemplate, P(1), FirePosition(), Rng().Range(0.f, 360.f), P(0));
  PlaySoundInView(kSpinSound);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Spiral: six arms of burrs, each volley turned ten degrees on from the last.
Routine Spin::Skill01Fire() {
  constexpr float kVolleyGap = 0.1f, kTurn = 10;
  constexpr int kArms = 6;
  for (const float angle : {30.f, 90.f, 150.f, 210.f, 270.f, 330.f})
    LineWarning(kShortLineWidth, kShortLineLength, angle, kWarningTime, eWarningDirection::Right);
  co_await Seconds(kWarningTime);
  float start = 30;
  const int volleys = static_cast<int>(P(1));
  for (int volley = 0; volley < volleys; ++volley) {
    PlayAnimation(eAnimation::Attack_01);
    for (int arm = 0; arm < kArms; ++arm)
      AddBullet(_BulletTemplate, P(2), P(0), FirePosition(), start + 60 * static_cast<float>(arm), kShotScale);
    PlaySound(kSpinSound);
    start += kTurn;
    co_await Seconds(kVolleyGap);
  }
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Rings: three rings of sixteen, each turned half a gap from the one before.
Routine Spin::Skill02Fire() {
  constexpr float kCircleScale = 5, kGap = 22.5f;
  constexpr int kShots = 16;
  CircleWarning(kCircleScale, kWarningTime);
  co_await Seconds(kWarningTime);
  for (const float start : {0.f, 11.25f, 22.5f}) {
    PlayAnimation(eAnimation::Attack_01);
    for (int k = 0; k < kShots; ++k)
      AddBullet(_BulletTemplate, P(4), P(3), FirePosition(), start + kGap * static_cast<float>(k), kShotScale);
    PlaySound(kSpinSound);
    co_await Seconds(P(5));
  }
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Cross of spinners: four shots that swing round and curl back across the field.
Routine Spin::Skill03Fire() {
  constexpr float kCross[] = {0, 90, 180, 270};
  for (const float angle : kCross) LineWarning(kShortLineWidth, kShortLineLength, angle, kWarningTime);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : kCross) AddBullet(_SpinTemplate, P(7), P(6), FirePosition(), angle, kShotScale);
  PlaySound(kSpinSound);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// --- Expand.

Expand::Expand(const EnemyTemplate& recipe)
    : EnemyBase(recipe),
      _Collider(_Rigidbody),
      _BulletTemplate(BulletTemplates::EnemyShot),
      _BombTemplate(BulletTemplates::EnemyBomb),
      _LaserTemplate(BulletTemplates::EnemyLaser) {}

void Expand::Move(float moveSpeed) {
  // The shape swells with the picture: half the body's width at its animated scale.
  constexpr float kShapeRadius = 0.5f;
  _Collider.radius = _BodySprite.node().scale.x * kShapeRadius;
  EnemyBase::Move(moveSpeed);
}

// Three spores, a third of a turn apart.
Routine Expand::BasicFire() {
  co_await Seconds(kRecovery);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : {60.f, 180.f, 300.f}) AddBullet(_BulletTemplate, P(1), FirePosition(), angle, P(0));
  PlaySoundInView(kSwellSound);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Bomb star: five bombs that fly a second and burst.
Routine Expand::Skill01Fire() {
  const std::array<float, 5> star = Star(Rng().Range(0.f, 360.f));
  for (const float angle : star) LineWarning(kShortLineWidth, kShortLineLength, angle, kWarningTime);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : star) AddBullet(_BombTemplate, P(2), P(0), FirePosition(), angle, P(1));
  PlaySound(kSwellSound);
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

// Lasers, burst, lasers: a star of beams, a star of spores between them, and a star of beams that sweeps a fifth of
// a turn.
Routine Expand::Skill02Fire() {
  constexpr float kVolleyGap = 0.1f, kVolleySpeed = 5, kStarTurn = 36, kSweepTime = 1, kSweep = 72;
  _FirePoint.rotation = 0;
  float start = Rng().Range(0.f, 360.f);
  for (const float angle : Star(start)) LineWarning(kLongLineWidth, kLongLineLength, angle, kWarningTime);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : Star(start)) AddLaser(_LaserTemplate, angle, P(4));
  co_await Seconds(P(4));

  start += kStarTurn;
  for (const float angle : Star(start)) LineWarning(kShortLineWidth, kShortLineLength, angle, kWarningTime);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  // The count is compared unrounded: 2.5 gives three volleys.
  for (int volleys = 0; static_cast<float>(volleys) < P(6); ++volleys) {
    for (const float angle : Star(start))
      AddBullet(_BulletTemplate, kVolleySpeed, P(5), FirePosition(), angle, kShotScale);
    PlaySound(kSwellSound);
    co_await Seconds(kVolleyGap);
  }
  co_await Seconds(P(4));

  start += kStarTurn;
  const bool left = CoinIsZero();
  const eWarningDirection direction = left ? eWarningDirection::Left : eWarningDirection::Right;
  for (const float angle : Star(start)) LineWarning(kLongLineWidth, kLongLineLength, angle, kWarningTime, direction);
  co_await Seconds(kWarningTime);
  PlayAnimation(eAnimation::Attack_01);
  for (const float angle : Star(start)) AddLaser(_LaserTemplate, angle, kSweepTime);
  for (float elapsed = 0; elapsed < kSweepTime; elapsed += Time().delta) {
    const float remaining = std::max(0.f, std::min(1.f, (kSweepTime - elapsed) / kSweepTime));
    _FirePoint.rotation = kSweep * (left ? 1.f : -1.f) * remaining;
    co_await NextFrame();
  }
  _FirePoint.rotation = 0;
  co_await Seconds(kRecovery);
  SetState(eEnemyState::Move);
}

}  // namespace pellido::EnemyKinds
