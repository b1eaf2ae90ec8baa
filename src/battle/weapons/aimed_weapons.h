// The weapons that send their shots off from the character in a burst: arrows at as many germs as there are arrows,
// bombs and scissors thrown at the nearest germ and about, and beams that stay on the character while they burn.
#pragma once

#include "battle/weapons/player_weapon.h"

namespace pellido {

// The i-th shot at the i-th of n germs picked at random, the rest anywhere.
class PlayerWeaponInstant : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;

 private:
  void Burst(const BulletTemplate& recipe, std::string_view sound);
};

// The first shot at the nearest germ, the rest anywhere.
class PlayerWeaponOnce : public PlayerWeapon {
 public:
  PlayerWeaponOnce(Player& player, const BulletTemplate& normal, const BulletTemplate& special,
                   std::string_view fireSound, std::string_view specialFireSound);

  std::string _FireSound, _SpecialFireSound;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;

 private:
  void Burst(const BulletTemplate& recipe, std::string_view sound);
};

// Thrown like the others, and every P0 seconds (none at 0) a cut of scale P2 crosses the view diagonally at P1 units
// a second, felling every ordinary germ on its way.
class PlayerWeaponMedicalScissor : public PlayerWeaponOnce {
 public:
  PlayerWeaponMedicalScissor(Player& player, const BulletTemplate& normal, const BulletTemplate& special,
                             const BulletTemplate& allKill);

  const BulletTemplate& _AllKillTemplate;
  float _AllKillCoolTime = 0;  // runs on through resets

  void RefreshBullet() override;

 private:
  void Cut();
};

// Beams that hang on the weapon, so they follow the character: the first at the nearest germ, the rest anywhere.
class PlayerWeaponLaser : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;

 private:
  void Beams(const BulletTemplate& recipe);
};

}  // namespace pellido
