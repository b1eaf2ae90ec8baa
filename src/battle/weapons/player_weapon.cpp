/*
 * Turns an ability's numbers into armed projectiles. SetWeapon copies them in, Fire stores the
 * character's two rates and starts a routine, and the CreateBullet calls in that routine scale and
 * arm each shot from those members. SetWeapon therefore has to come before Fire, and ResetWeapon
 * leaves everything at zero.
 */
#include "battle/weapons/player_weapon.h"

#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/units/ability.h"
#include "battle/units/player.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

// Must match the entries SetWeapon writes; Param does not check its index.
constexpr size_t kParamCount = 3;
constexpr float kAimRange = 10;

}  // namespace

PlayerWeapon::PlayerWeapon(Player& player, const BulletTemplate& normal, const BulletTemplate& special)
    : _Player(player),
      _BulletTemplate(normal),
      _SpecialTemplate(special),
      _Param(std::make_shared<std::vector<float>>(kParamCount)) {}

void PlayerWeapon::ResetWeapon() {
  _State = eState::Ready;
  _WeaponType.clear();
  _ConditionParam = _AttackSizeRate = _BulletSpeedRate = 0;
  // Assigns only the WeaponValues part of the weapon; the other members are cleared one by one.
  static_cast<WeaponValues&>(*this) = {};
  std::ranges::fill(*_Param, 0.f);
  _IsSpecial = false;
}

// `num` picks one entry from each of the ability's lists and must be valid for all of them. The
// rates stay at 1 until Fire replaces them.
void PlayerWeapon::SetWeapon(const Ability& ability, int num) {
  _State = eState::Apply;
  _WeaponType = ability._AbilityParam[num];
  _ConditionParam = ability._ConditionParam[num];
  static_cast<WeaponValues&>(*this) = ability;
  _AttackSizeRate = _BulletSpeedRate = 1;
  // In place: projectiles in flight share these values.
  (*_Param)[0] = ability._AbilityParam01[num];
  (*_Param)[1] = ability._AbilityParam02[num];
  (*_Param)[2] = ability._AbilityParam03[num];
  _IsSpecial = ability._IsSpecial;
}

void PlayerWeapon::Fire(float bulletSpeedRate, float bulletSizeRate) {
  // Stored before the routine starts, because CreateBullet reads them: _BulletSpeed 8 at rate 1.5
  // gives shots of speed 12. A volley still running picks up the rates of a later Fire.
  _BulletSpeedRate = bulletSpeedRate;
  _AttackSizeRate = bulletSizeRate;
  Start(_IsSpecial ? SpecialFireRoutine() : FireRoutine());
}

Routine PlayerWeapon::FireRoutine() { co_await NextFrame(); }

Routine PlayerWeapon::SpecialFireRoutine() { co_await NextFrame(); }

Bullet& PlayerWeapon::CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius) {
  return Arm(ObjectManager::getInstance().CreateBullet(recipe, firePoint, radius, BulletScale()), BulletSpeed(),
             _AttackMultiply);
}

Bullet& PlayerWeapon::CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, Node& parent) {
  return Arm(ObjectManager::CreateBullet(recipe, firePoint, radius, parent, BulletScale()), BulletSpeed(),
             _AttackMultiply);
}

Bullet& PlayerWeapon::Arm(Bullet& bullet, float speed, float attackMultiply) {
  bullet.SetBullet(_WeaponType, true, speed, attackMultiply, _AttackDuration, _DotMultiply, _DotTimeTerm, _Param,
                   _IsSpecial, &_Player);
  return bullet;
}

float PlayerWeapon::Aim() const {
  const Vec2 from = _Player.Position();
  // Distances are compared squared, starting from 100. An enemy whose collider reaches into the
  // circle but whose position is 10 or more units away is not aimed at.
  float nearest = kAimRange * kAimRange;
  float angle = 0;
  for (Collider* collider : Physics().OverlapCircle(from, kAimRange, Layer::Enemy)) {
    const auto* enemy = dynamic_cast<const Unit*>(collider->owner);
    if (!enemy || enemy->_IsDead) continue;
    const Vec2 to = enemy->Position();
    const float distance = (to - from).LengthSquared();
    if (distance < nearest) {
      nearest = distance;
      angle = Utilities::GetAngle(from, to);
    }
  }
  return angle;
}

float PlayerWeapon::RandomAngle() { return Rng().Range(0.f, 360.f); }

void PlayerWeapon::PlaySound(std::string_view key) {
  // Without a SoundManager the weapon fires silently.
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play(key);
}

void PlayerWeapon::RemoveBulletsUnder(Node& holder) {
  for (Node* child : holder.Children()) {
    // Children that carry no Bullet stay under the holder.
    if (child->Get<Bullet>()) Despawn(*child);
  }
}

}  // namespace pellido
