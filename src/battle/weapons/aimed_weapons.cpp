/*
 * Fires bursts from the character's position, each weapon choosing its own headings for the shots.
 * The fire routines launch a whole burst in one step with either the normal or the special
 * template, then wait a frame. The medical scissor adds a timer, run from RefreshBullet, that
 * sends a separate cut across the camera's view.
 */
#include "battle/weapons/aimed_weapons.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "foundation/data/utilities.h"

namespace pellido {

void PlayerWeaponInstant::Burst(const BulletTemplate& recipe, std::string_view sound) {
  const std::vector<float> aims = EnemyManager::getInstance().GetRadiusEnemyList(_BulletCount);
  for (int i = 0; i < _BulletCount; ++i) {
    const size_t slot = static_cast<size_t>(i);
    // The list can be shorter than the burst: with 5 bullets and 3 aims, shots 0 to 2 are aimed
    // and the last two fly at random angles.
    CreateBullet(recipe, Position(), slot < aims.size() ? aims[slot] : RandomAngle());
    PlaySound(sound);
  }
}

Routine PlayerWeaponInstant::FireRoutine() {
  Burst(_BulletTemplate, "normal_bullet_lv1");
  co_await NextFrame();
}

Routine PlayerWeaponInstant::SpecialFireRoutine() {
  Burst(_SpecialTemplate, "normal_bullet_lv2");
  co_await NextFrame();
}

PlayerWeaponOnce::PlayerWeaponOnce(Player& player, const BulletTemplate& normal, const BulletTemplate& special,
                                   std::string_view fireSound, std::string_view specialFireSound)
    : PlayerWeapon(player, normal, special), _FireSound(fireSound), _SpecialFireSound(specialFireSound) {}

void PlayerWeaponOnce::Burst(const BulletTemplate& recipe, std::string_view sound) {
  for (int i = 0; i < _BulletCount; ++i) {
    // Aim is asked once per burst, for the first shot only.
    CreateBullet(recipe, Position(), i == 0 ? Aim() : RandomAngle());
    PlaySound(sound);
  }
}

Routine PlayerWeaponOnce::FireRoutine() {
  Burst(_BulletTemplate, _FireSound);
  co_await NextFrame();
}

Routine PlayerWeaponOnce::SpecialFireRoutine() {
  Burst(_SpecialTemplate, _SpecialFireSound);
  co_await NextFrame();
}

// The all-kill template is kept by reference, so it has to outlive the weapon.
PlayerWeaponMedicalScissor::PlayerWeaponMedicalScissor(Player& player, const BulletTemplate& normal,
                                                       const BulletTemplate& special, const BulletTemplate& allKill)
    : PlayerWeaponOnce(player, normal, special, "scissor_bullet_lv1", "scissor_bullet_lv2"),
      _AllKillTemplate(allKill) {}

void PlayerWeaponMedicalScissor::RefreshBullet() {
  const float period = Param(0);
  // Leaves before the timer is touched, so time gathered earlier is kept while the period is 0.
  if (period == 0) return;
  _AllKillCoolTime += Time().delta;
  if (_AllKillCoolTime < period) return;
  // Starts again from 0 without carrying the excess over, so one call makes at most one cut, even
  // after a long frame.
  _AllKillCoolTime = 0;
  Cut();
}

// Starts at the view's lower left corner and heads for the opposite one. In a view 8 wide and 16
// high, that is from (-4, -8) to (4, 8) around the camera. The heading needs only these offsets,
// as the camera's position cancels out.
void PlayerWeaponMedicalScissor::Cut() {
  const CameraManager& camera = CameraManager::getInstance();
  const Vec2 half{camera._Width() / 2, camera._Height() / 2};
  const Vec2 corner = camera._CameraPosition() - half;
  const float heading = Utilities::GetAngle(-half, half);
  Bullet& cut =
      ObjectManager::getInstance().CreateBullet(_AllKillTemplate, corner, heading, Param(2) * _AttackSizeRate);
  // The cut is made straight through ObjectManager, so its speed and damage multiplier are set
  // here, from P1 and the weapon's own rates.
  Arm(cut, Param(1) * _BulletSpeedRate, _AttackMultiply);
  PlaySound(_SpecialFireSound);
}

void PlayerWeaponLaser::Beams(const BulletTemplate& recipe) {
  // Passing the weapon's node is what ties the beams to it; the bursts above leave that argument
  // out. No sound is started here.
  for (int i = 0; i < _BulletCount; ++i) CreateBullet(recipe, Position(), i == 0 ? Aim() : RandomAngle(), node());
}

Routine PlayerWeaponLaser::FireRoutine() {
  Beams(_BulletTemplate);
  co_await NextFrame();
}

Routine PlayerWeaponLaser::SpecialFireRoutine() {
  Beams(_SpecialTemplate);
  co_await NextFrame();
}

}  // namespace pellido
