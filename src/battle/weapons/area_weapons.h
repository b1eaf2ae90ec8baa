// The weapons that cover ground rather than aim: syringe strikes dropped anywhere in view, a ring of shots out of
// the character, and the absorption that first wipes out nearby hostile shots and then answers with a ring.
#pragma once

#include "battle/weapons/player_weapon.h"

namespace pellido {

// Headings 0, s, 2s, ... below 360 with s = 360 div n: one shot more than n when n does not divide 360. None for n
// outside 1..360, which would never end or fire nothing.
std::vector<float> RingAngles(int count);

class PlayerWeaponSyringe : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;

 private:
  void Strikes(const BulletTemplate& recipe);
};

// No special form.
class PlayerWeaponWave : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

  Routine FireRoutine() override;
};

// Clears P0 around the character of the hostile shots that shields stop, then fires a ring half a second later, its
// damage raised by the character's bonus to this weapon. No special form.
class PlayerWeaponAbsorption : public PlayerWeapon {
 public:
  PlayerWeaponAbsorption(Player& player, const BulletTemplate& normal, const BulletTemplate& special);

  Node& _AbsorptionEffect;

  Routine FireRoutine() override;
};

}  // namespace pellido
