/*
 * Holds a cell in place for its life and, on contact, adds a stun and perhaps poison to the base
 * hit. Both effects depend on that hit succeeding.
 */
#include "battle/weapons/bullets/splitting_bullet.h"

#include "battle/units/player.h"
#include "battle/units/unit_status.h"

namespace pellido {

Routine SplittingBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the cell is set up
  // The countdown runs on a copy, so _LifeTime keeps its full value for the next run.
  for (float timer = _LifeTime;;) {
    timer -= kPhysicsStep;
    if (timer <= 0) break;
    co_await PhysicsStep();
  }
  Destroy();
}

void SplittingBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Hit(other, false);
}

bool SplittingBullet::Hit(Collider& other, bool isDot) {
  Unit* target = VulnerableUnit(other);
  if (!Bullet::Hit(other, isDot) || !target) return false;
  if (const auto* player = dynamic_cast<const Player*>(_Unit); player && _IsPlayer) {
    // One weapon value both switches the poison on and is passed along with it; at 0 or below the
    // germ is only hurt and stunned.
    const float poison = player->GetWeaponParam(_WeaponType, Player::eParam::Param02);
    if (poison > 0) {
      target->AddCrowdControl(eCrowdControl::DamageOverTime,
                              _Unit->OverallStatus(eUnitStatus::BulletPower) * _DotMultiply, _DotTimeTerm, poison,
                              eCrowdControlCondition::SetOverTime);
    }
  }
  target->AddCrowdControl(eCrowdControl::Stun, Param(0), eCrowdControlCondition::AddItem);
  return true;
}

}  // namespace pellido
