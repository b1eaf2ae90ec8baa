/*
 * Counts a bandage's life down in physics steps while contacts stun what they touch. Hit replaces
 * the base version without calling it, so a contact deals no damage and does not end the bandage;
 * only the routine does that.
 */
#include "battle/weapons/bullets/bandage_bullet.h"

#include <cmath>

#include "battle/units/unit.h"

namespace pellido {

BandageBullet::BandageBullet(const BulletTemplate& recipe)
    : Bullet(recipe), _SpriteRenderer(*picture_.Get<SpriteRenderer>()) {}

void BandageBullet::InitializeBullet() {
  _LifeTime = Life();
  _SpriteRenderer.color = kWhite;
}

void BandageBullet::CheckBlink() {
  if (_LifeTime >= 1) return;
  // At 0.95 s left the floor is 9, which is odd, so the bandage is white; at 0.85 s it is 8, so it
  // is half see-through.
  const bool odd = static_cast<int>(std::floor(_LifeTime * 10)) % 2 != 0;
  _SpriteRenderer.color = odd ? kWhite : kWhite.WithAlpha(0.5f);
}

Routine BandageBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the bandage is set up
  while (true) {
    _LifeTime -= kPhysicsStep;
    if (_LifeTime <= 0) break;
    CheckBlink();
    co_await PhysicsStep();
  }
  Destroy();
}

void BandageBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Hit(other, false);
}

bool BandageBullet::Hit(Collider& other, bool /*isDot*/) {
  Unit* target = VulnerableUnit(other);
  if (!target) return false;
  target->AddCrowdControl(eCrowdControl::Stun, Param(0), eCrowdControlCondition::SetOverTime);
  HitSpark(node().WorldPosition());
  return true;
}

}  // namespace pellido
