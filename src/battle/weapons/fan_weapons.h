// The weapons that throw a fan of shots at the nearest enemy: the pill gun, whose special form fires fan after fan
// through the whole period, and the stethoscope, whose shots push enemies back.
#pragma once

#include <vector>

#include "battle/weapons/player_weapon.h"

namespace pellido {

// n headings `spacing` apart. An odd count is centred on the aim; an even one has a shot on the aim and the extra one
// on the side of smaller angles.
std::vector<float> FanAngles(float aim, int count, float spacing);

class FanWeapon : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

 protected:
  // P0 is the spacing.
  void FireFan(const BulletTemplate& recipe);
};

class PlayerWeaponBullet : public FanWeapon {
 public:
  using FanWeapon::FanWeapon;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;
};

class PlayerWeaponStethoscope : public FanWeapon {
 public:
  using FanWeapon::FanWeapon;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;
};

}  // namespace pellido
