#include "battle/weapons/player_weapon.h"

#include "battle/units/ability.h"

namespace pellido {
namespace {

constexpr size_t kParamCount = 3;

}  // namespace

PlayerWeapon::PlayerWeapon(Player& player, const BulletTemplate& normal, const BulletTemplate& special)
    : _Player(player),
      _BulletTemplate(normal),
      _SpecialTemplate(special),
      _Param(std::make_shared<std::vector<float>>(kParamCount)) {}

void PlayerWeapon::ResetWeapon() {
  _State = eState::Ready;
  _WeaponType.clear();
  _ConditionParam = _AttackMultiply = _AttackDuration = _AttackSize = _AttackSizeRate = 0;
  _BulletCount = 0;
  _BulletSpeed = _BulletSpeedRate = _DotMultiply = _DotTimeTerm = 0;
  std::ranges::fill(*_Param, 0.f);
  _IsSpecial = false;
}

void PlayerWeapon::SetWeapon(const Ability& ability, int num) {
  _State = eState::Apply;
  _WeaponType = ability._AbilityParam[num];
  _ConditionParam = ability._ConditionParam[num];
  _AttackMultiply = ability._AttackMultiply;
  _AttackDuration = ability._AttackDuration;
  _AttackSize = ability._AttackSize;
  _BulletCount = ability._BulletCount;
  _BulletSpeed = ability._BulletSpeed;
  _DotMultiply = ability._DotMultiply;
  _DotTimeTerm = ability._DotTimeTerm;
  _AttackSizeRate = _BulletSpeedRate = 1;
  // In place: projectiles in flight share these values.
  (*_Param)[0] = ability._AbilityParam01[num];
  (*_Param)[1] = ability._AbilityParam02[num];
  (*_Param)[2] = ability._AbilityParam03[num];
  _IsSpecial = ability._IsSpecial;
}

void PlayerWeapon::Fire(float bulletSpeedRate, float bulletSizeRate) {
  _BulletSpeedRate = bulletSpeedRate;
  _AttackSizeRate = bulletSizeRate;
  Start(_IsSpecial ? SpecialFireRoutine() : FireRoutine());
}

Routine PlayerWeapon::FireRoutine() { co_await NextFrame(); }

Routine PlayerWeapon::SpecialFireRoutine() { co_await NextFrame(); }

}  // namespace pellido
