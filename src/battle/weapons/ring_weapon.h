// Two rings of orbs that counter-rotate round the character. A volley with the same count only renews the orbs;
// a new count rebuilds both rings, the outer one taking the larger half.
#pragma once

#include "battle/weapons/player_weapon.h"

namespace pellido {

class PlayerWeaponRing : public PlayerWeapon {
 public:
  PlayerWeaponRing(Player& player, const BulletTemplate& normal, const BulletTemplate& special);

  Node& _RingInsideParent;
  Node& _RingOutSideParent;

  void ResetWeapon() override;
  // Turns the rings: the inner one counter-clockwise at _BulletSpeed x 10 degrees a second, the outer one clockwise.
  void RefreshBullet() override;
  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;

 private:
  // P0 is the inner radius, P1 the outer one.
  void Rings(const BulletTemplate& recipe);
  void Rebuild(const BulletTemplate& recipe);
  void Renew();
};

}  // namespace pellido
