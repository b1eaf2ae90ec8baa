/*
 * Drives two weapons that stay with the character. The cell weapon shows as many cells as P0 asks
 * for and fires from their positions, with the last cell as the mother that fires the special
 * shots. The medicine weapon keeps one aura under its own node and rebuilds it when the ability or
 * the size changes. In both, SetWeapon calls the base first and then reads the values it works
 * with.
 */
#include "battle/weapons/companion_weapons.h"

#include <cmath>

#include "battle/layers.h"

namespace pellido {
namespace {

constexpr float kOrbit = 2;
constexpr float kCellScale = 1, kMotherScale = 1.4f;
constexpr float kBelowMother = 0.15f;

}  // namespace

PlayerWeaponMiniCell::PlayerWeaponMiniCell(Player& player, const BulletTemplate& normal, const BulletTemplate& special)
    : PlayerWeapon(player, normal, special) {
  Node& orbit = node().AddChild("Orbit");
  for (int i = 0; i < kCellCount; ++i) {
    const bool mother = i == kCellCount - 1;
    // Spaces the cells evenly round the circle: with four of them the angles would be 0, 90, 180
    // and 270 degrees.
    const float angle = static_cast<float>(i) * 360.f / kCellCount;
    Node& cell = orbit.AddChild("Cell" + std::to_string(i), DirectionOf(angle) * kOrbit);
    cell.Add<SpriteRenderer>(mother ? "bullet/special_mini_cell" : "bullet/mini_cell");
    cell.scale = Vec2{1, 1} * (mother ? kMotherScale : kCellScale);
    cell.sortingOrder = WorldOrder::PlayerBullet;
    cell.Hide();
    _Cells.push_back(&cell);
  }
  _CellAnimator = &node().Add<Animator>("mini_cell");
}

int PlayerWeaponMiniCell::ShownCells() const {
  return static_cast<int>(std::ranges::count_if(_Cells, [](const Node* cell) { return cell->IsShownSelf(); }));
}

void PlayerWeaponMiniCell::SetActiveCell(int count) {
  // Counted before the loop changes what is shown; afterwards there would be no gain left to
  // detect, and the sound would not play.
  const bool gained = ShownCells() < count;
  for (int i = 0; i < static_cast<int>(_Cells.size()); ++i) _Cells[static_cast<size_t>(i)]->SetShown(i < count);
  if (gained) PlaySound("get_ex_01");
}

void PlayerWeaponMiniCell::ResetWeapon() {
  PlayerWeapon::ResetWeapon();
  SetActiveCell(0);
  _CellAnimator->SetFlag("IsSpecial", false);
}

void PlayerWeaponMiniCell::SetWeapon(const Ability& ability, int num) {
  PlayerWeapon::SetWeapon(ability, num);
  SetActiveCell(static_cast<int>(Param(0)));
  _CellAnimator->SetFlag("IsSpecial", _IsSpecial);
}

Routine PlayerWeaponMiniCell::FireRoutine() {
  // Never past the cells there are, whatever the perk says.
  const int cells = std::min(static_cast<int>(Param(0)), static_cast<int>(_Cells.size()));
  // Each cell fires the full bullet count, so three cells with a count of 2 make six shots, each
  // at its own random angle.
  for (int c = 0; c < cells; ++c) {
    const Vec2 from = _Cells[static_cast<size_t>(c)]->WorldPosition();
    for (int i = 0; i < _BulletCount; ++i) {
      CreateBullet(_BulletTemplate, from, RandomAngle());
      PlaySound("normal_bullet_lv1");
    }
  }
  co_await NextFrame();
}

Routine PlayerWeaponMiniCell::SpecialFireRoutine() {
  // The mother is the last cell added by the constructor, so that order has to be kept. Her shots
  // start slightly below her centre.
  const Vec2 from = _Cells.back()->WorldPosition() - Vec2{0, kBelowMother};
  for (int i = 0; i < _BulletCount; ++i) {
    CreateBullet(_SpecialTemplate, from, RandomAngle());
    PlaySound("normal_bullet_lv2");
  }
  co_await NextFrame();
}

// The old aura goes first, so two never overlap and hurt twice. The new one is made a child of
// this node, which is also how the next call finds it to remove.
void PlayerWeaponMedicine::Build() {
  RemoveBulletsUnder(node());
  CreateBullet(_IsSpecial ? _SpecialTemplate : _BulletTemplate, Position(), 0, node());
}

void PlayerWeaponMedicine::SetWeapon(const Ability& ability, int num) {
  PlayerWeapon::SetWeapon(ability, num);
  Build();
  PlaySound("medicine");
}

// The aura is already in place, so firing does nothing unless the size rate differs from the
// stored one. The new rate is stored before the rebuild, and the next call with the same rate
// returns at once.
void PlayerWeaponMedicine::Fire(float /*bulletSpeedRate*/, float bulletSizeRate) {
  if (bulletSizeRate == _AttackSizeRate) return;
  _AttackSizeRate = bulletSizeRate;
  Build();
}

void PlayerWeaponMedicine::ResetWeapon() {
  PlayerWeapon::ResetWeapon();
  // The aura does not end by itself, so it has to be removed here.
  RemoveBulletsUnder(node());
}

}  // namespace pellido
