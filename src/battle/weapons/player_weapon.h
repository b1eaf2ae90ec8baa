// The base of the player's weapons. A weapon only knows how to lay out one volley: its values and its cadence come
// from the ability that names it. Its node's name is its kind, and its place among its siblings is its number.
#pragma once

#include "battle/weapons/bullet.h"
#include "battle/weapons/weapon_values.h"

namespace pellido {

class Ability;
class Player;

class PlayerWeapon : public Component, public WeaponValues {
 public:
  enum class eState { Ready, Apply, Used };

  PlayerWeapon(Player& player, const BulletTemplate& normal, const BulletTemplate& special);

  Player& _Player;
  const BulletTemplate& _BulletTemplate;
  const BulletTemplate& _SpecialTemplate;
  eState _State = eState::Ready;
  std::string _WeaponType;
  float _ConditionParam = 0;
  float _AttackSizeRate = 0;   // of _AttackSize, from the character's shot size
  float _BulletSpeedRate = 0;  // of _BulletSpeed, from the character's shot speed
  const std::shared_ptr<std::vector<float>> _Param;
  bool _IsSpecial = false;

  // Volleys under way are left to finish.
  virtual void ResetWeapon();
  virtual void SetWeapon(const Ability& ability, int num);
  // Once a frame while in use.
  virtual void RefreshBullet() {}
  virtual void Fire(float bulletSpeedRate, float bulletSizeRate);
  virtual Routine FireRoutine();
  virtual Routine SpecialFireRoutine();
  // `radius` is the heading in degrees.
  Bullet& CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius);
  Bullet& CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, Node& parent);

 protected:
  // Toward the nearest living enemy within 10 units of the character, else straight up.
  float Aim() const;
  static float RandomAngle();
  static void PlaySound(std::string_view key);
  // Back to the pool, at once, so that the holder's count is right straight away.
  static void RemoveBulletsUnder(Node& holder);

  float Param(size_t index) const { return (*_Param)[index]; }
  Vec2 Position() const { return node().WorldPosition(); }
  float BulletScale() const { return _AttackSizeRate * _AttackSize; }
  float BulletSpeed() const { return _BulletSpeedRate * _BulletSpeed; }
  // Hands the weapon's values to a new projectile.
  Bullet& Arm(Bullet& bullet, float speed, float attackMultiply);
};

}  // namespace pellido
