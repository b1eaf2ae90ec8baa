/*
 * Keeps orbs under two holder nodes and moves them by turning the holders, not the orbs.
 * RefreshBullet turns the holders each frame, while a volley goes through Rings, which counts the
 * orbs still held and either renews or rebuilds them.
 */
#include "battle/weapons/ring_weapon.h"

#include "battle/weapons/bullets/ring_bullet.h"

namespace pellido {
namespace {

constexpr float kTurnPerSpeed = 10;  // degrees a second for each unit of speed
constexpr float kInnerTurn = -180;   // the inner ring's orbs face the other way

std::vector<RingBullet*> OrbsUnder(const Node& holder) {
  std::vector<RingBullet*> orbs;
  for (Node* child : holder.Children()) {
    if (auto* orb = child->Get<RingBullet>()) orbs.push_back(orb);
  }
  return orbs;
}

// The slot of orb k among `count`, in whole degrees.
float Slot(size_t k, size_t count) { return static_cast<float>(static_cast<int>(k) * (360 / static_cast<int>(count))); }

// Zero is straight up and angles grow counter-clockwise, hence the minus sign: 90 degrees at
// radius 2 gives (-2, 0).
Vec2 OnCircle(float radius, float degrees) {
  const float radians = -degrees * kDegToRad;
  return Vec2{std::sin(radians), std::cos(radians)} * radius;
}

}  // namespace

PlayerWeaponRing::PlayerWeaponRing(Player& player, const BulletTemplate& normal, const BulletTemplate& special)
    : PlayerWeapon(player, normal, special),
      _RingInsideParent(node().AddChild("RingInside")),
      _RingOutSideParent(node().AddChild("RingOutside")) {}

void PlayerWeaponRing::ResetWeapon() {
  PlayerWeapon::ResetWeapon();
  // With the holders emptied, the next volley that has a count above zero rebuilds the rings.
  RemoveBulletsUnder(_RingInsideParent);
  RemoveBulletsUnder(_RingOutSideParent);
}

void PlayerWeaponRing::RefreshBullet() {
  // Uses the plain _BulletSpeed without the character's rate: 9 turns the rings 90 degrees a
  // second.
  const float turn = _BulletSpeed * kTurnPerSpeed * Time().delta;
  _RingInsideParent.rotation += turn;
  _RingOutSideParent.rotation -= turn;
}

Routine PlayerWeaponRing::FireRoutine() {
  Rings(_BulletTemplate);
  co_await NextFrame();
}

Routine PlayerWeaponRing::SpecialFireRoutine() {
  Rings(_SpecialTemplate);
  co_await NextFrame();
}

void PlayerWeaponRing::Rings(const BulletTemplate& recipe) {
  const size_t held = OrbsUnder(_RingInsideParent).size() + OrbsUnder(_RingOutSideParent).size();
  // A lost orb also makes the counts differ and so brings a rebuild. The sign test keeps a
  // negative count from being cast to a huge unsigned one; it goes to Rebuild, which then only
  // clears the rings.
  if (_BulletCount >= 0 && held == static_cast<size_t>(_BulletCount)) {
    Renew();
  } else {
    Rebuild(recipe);
  }
}

// Fresh lives and the slots' headings; where the orbs are and what they deal stays.
void PlayerWeaponRing::Renew() {
  const std::vector<RingBullet*> inner = OrbsUnder(_RingInsideParent), outer = OrbsUnder(_RingOutSideParent);
  for (size_t k = 0; k < inner.size(); ++k) {
    inner[k]->InitializeBullet();
    inner[k]->node().rotation = Slot(k, inner.size()) + kInnerTurn;
  }
  for (size_t k = 0; k < outer.size(); ++k) {
    outer[k]->InitializeBullet();
    outer[k]->node().rotation = Slot(k, outer.size());
  }
}

void PlayerWeaponRing::Rebuild(const BulletTemplate& recipe) {
  RemoveBulletsUnder(_RingInsideParent);
  RemoveBulletsUnder(_RingOutSideParent);
  PlaySound("rotation");
  // The orbs are placed in world space below, so the holders must be straight first for slots and
  // headings to agree.
  _RingInsideParent.rotation = _RingOutSideParent.rotation = 0;
  const Vec2 centre = Position();
  for (int i = 0; i < _BulletCount; ++i) {
    // Five orbs put 0, 2 and 4 outside and 1 and 3 inside.
    Node& holder = i % 2 == 1 ? _RingInsideParent : _RingOutSideParent;
    if (auto* orb = dynamic_cast<RingBullet*>(&CreateBullet(recipe, centre, 0, holder))) {
      orb->SetCustomSimulationSpace(node());
    }
  }
  // Placed in a second pass, since a slot depends on the final size of its ring. Slot divides in
  // whole degrees: seven orbs stand 51 apart, with 54 left between the last and the first.
  const std::vector<RingBullet*> inner = OrbsUnder(_RingInsideParent), outer = OrbsUnder(_RingOutSideParent);
  for (size_t k = 0; k < inner.size(); ++k) {
    const float slot = Slot(k, inner.size());
    inner[k]->node().rotation = slot + kInnerTurn;
    inner[k]->node().SetWorldPosition(centre + OnCircle(Param(0), slot));
  }
  for (size_t k = 0; k < outer.size(); ++k) {
    const float slot = Slot(k, outer.size());
    outer[k]->node().rotation = slot;
    outer[k]->node().SetWorldPosition(centre + OnCircle(Param(1), slot));
  }
}

}  // namespace pellido
