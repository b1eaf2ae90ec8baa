// The weapons that keep something of their own round the character: little cells circling it that fire about them,
// and the medicine aura that hangs on it.
#pragma once

#include <vector>

#include "battle/weapons/player_weapon.h"

namespace pellido {

// P0 cells are shown; each fires n shots anywhere. In the special form the cells circle faster and only the last,
// largest one fires, just below itself.
class PlayerWeaponMiniCell : public PlayerWeapon {
 public:
  static constexpr int kCellCount = 5;

  PlayerWeaponMiniCell(Player& player, const BulletTemplate& normal, const BulletTemplate& special);

  Animator* _CellAnimator = nullptr;
  std::vector<Node*> _Cells;

  void ResetWeapon() override;
  void SetWeapon(const Ability& ability, int num) override;
  void RefreshBullet() override {}
  Routine FireRoutine() override;
  Routine SpecialFireRoutine() override;
  // Shows the first `count` cells; gaining cells chimes.
  void SetActiveCell(int count);

 private:
  int ShownCells() const;
};

// Fires no volleys: one aura is kept on the weapon from the moment it is set, and built again at a new size whenever
// the character's shot size changes.
class PlayerWeaponMedicine : public PlayerWeapon {
 public:
  using PlayerWeapon::PlayerWeapon;

  void ResetWeapon() override;
  void SetWeapon(const Ability& ability, int num) override;
  void Fire(float bulletSpeedRate, float bulletSizeRate) override;

 private:
  void Build();
};

}  // namespace pellido
