/*
 * Carries a bomb from flight to blast. Both the flight routine and a contact can call Bomb, which
 * closes the flight and starts BombRoutine to draw the explosion and deal the damage. _IsBomb is
 * shared by the two paths: it ends the flight loop and keeps the burst from happening twice.
 */
#include "battle/weapons/bullets/bomb_bullet.h"

#include "battle/units/unit.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kExplosionPicture = 1.6f;  // world units across at scale 1
constexpr float kBlastGrow = 0.12f;

std::string ExplosionPicture(const BulletTemplate& recipe) {
  return recipe.sprite.starts_with("bullet/enemy") ? "bullet/enemy_explosion" : "bullet/bomb_explosion";
}

}  // namespace

BombBullet::BombBullet(const BulletTemplate& recipe)
    : Bullet(recipe), _BombSprite(picture_), _BombExplosion(node().AddChild("Explosion")) {
  _BombExplosion.Add<SpriteRenderer>(ExplosionPicture(recipe));
  _BombExplosion.Hide();
}

// Puts back all that a burst changes: the flight time, the flag, the two pictures and the body
// that Bomb switches off.
void BombBullet::InitializeBullet() {
  _Move = kFlightTime;
  _IsBomb = false;
  _BombSprite.Show();
  _BombExplosion.Hide();
  _Rigidbody.enabled = true;
}

Routine BombBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the bomb is set up
  // The flag is tested as well as the time, because a contact may burst the bomb between two
  // steps.
  while (_Move > 0 && !_IsBomb) {
    _Move -= kPhysicsStep;
    MoveForward(_BulletSpeed * kPhysicsStep);
    if (_Move <= 0 || IsOutsideArena()) {
      Bomb();
      co_return;
    }
    co_await PhysicsStep();
  }
}

void BombBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Bomb();
}

void BombBullet::Bomb() {
  if (_IsBomb) return;
  _IsBomb = true;
  _Rigidbody.enabled = false;
  Start(BombRoutine());
}

Routine BombBullet::BombRoutine() {
  _BombSprite.Hide();
  _BombExplosion.Show();
  const float radius = BlastRadius();
  // The blast's picture covers the circle that it hurts.
  const float parentScale = node().WorldScale().x;
  // The parent's scale is divided out. A radius of 1.5 under scale 1 gives 3 / 1.6 = 1.875; under
  // scale 2 it gives 0.9375, which covers the same 3 units.
  const float size = 2 * radius / kExplosionPicture / (parentScale != 0 ? parentScale : 1);
  _BombExplosion.scale = Vec2{size, size} * 0.4f;
  ScaleTo(_BombExplosion, Vec2{size, size}, kBlastGrow);
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("boom");
  const Vec2 centre = node().WorldPosition();
  int hits = 0;
  // Damage is dealt at the full radius straight away, while the picture is still growing.
  // Colliders without a vulnerable unit are skipped before the count, so they use up none of the
  // player's hits.
  for (Collider* other : Physics().OverlapCircle(centre, radius, TargetLayer())) {
    if (!IsAttackable(*other) || !VulnerableUnit(*other)) continue;
    Hit(*other, false);
    ++hits;
    // The count is tested after each hit, so a player bomb of 0 still hurts one.
    if (!_IsPlayer || static_cast<float>(hits) >= Param(kPlayerHitsParam)) break;
  }
  co_await Seconds(kLinger);
  Destroy();
}

}  // namespace pellido
