/*
 * Adds a push to the damage of an ordinary hit. The subclass supplies the strength through
 * KnockbackStrength, and Hit scales it for bosses and hands it to the target.
 */
#include "battle/weapons/bullets/knockback_bullet.h"

#include "battle/units/player.h"
#include "foundation/data/data_manager.h"

namespace pellido {
namespace {

constexpr float kKnockbackTime = 0.5f;

}  // namespace

bool KnockbackBullet::Hit(Collider& other, bool isDot) {
  Unit* target = VulnerableUnit(other);
  // No push follows unless the base hit succeeds and there is a vulnerable unit to receive it.
  if (!Bullet::Hit(other, isDot) || !target) return false;
  float strength = KnockbackStrength();
  if (_IsPlayer && target->IsBoss()) strength *= DataManager::getInstance()._GlobalConfigData.KnockbackBossMultiply;
  // Not normalised: the push grows with the distance between the centres.
  const Vec2 direction = target->Position() - node().WorldPosition();
  target->AddCrowdControl(eCrowdControl::Knockback, direction, strength, kKnockbackTime,
                          eCrowdControlCondition::SetItem);
  return true;
}

float StethoscopeBullet::KnockbackStrength() const {
  float strength = Param(1);
  // The bonus needs both a Player as the shooter and a bullet marked as the player's; otherwise P1
  // stands alone.
  if (const auto* player = dynamic_cast<const Player*>(_Unit); player && _IsPlayer) {
    strength += player->GetWeaponParam(_WeaponType, Player::eParam::Param02);
  }
  return strength;
}

}  // namespace pellido
