#include "battle/weapons/bullets/bomb_bullet.h"

#include "battle/run/camera_manager.h"
#include "battle/units/unit.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kFlight = 1, kLinger = 0.5f;

// A ring of hot flecks thrown out from the burst.
ParticleStyle DebrisStyle(Color color) {
  return {.burst = 16,
          .life = {0.25f, 0.45f},
          .size = {0.12f, 0.24f},
          .endScale = 0.2f,
          .speed = {3, 6},
          .drag = 5,
          .colors = {color, kWhite},
          .fadeOut = 0.6f,
          .inWorldSpace = true};
}

}  // namespace

BombBullet::BombBullet(const BulletTemplate& recipe)
    : Bullet(recipe), _BombSprite(picture_), _BombExplosion(node().AddChild("Explosion")) {
  _BombExplosion.Add<SpriteRenderer>("bullet/bomb_explosion");
  _BombExplosion.AddChild("Debris").Add<ParticleEmitter>(DebrisStyle(recipe.glow));
  _BombExplosion.Hide();
}

void BombBullet::InitializeBullet() {
  _Move = kFlight;
  _BombSprite.Show();
  _BombExplosion.Hide();
  _Rigidbody.enabled = true;
  _IsBomb = false;
}

Routine BombBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the bomb is set up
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
  routine_.Stop();
  Start(BombRoutine());
}

Routine BombBullet::BombRoutine() {
  _BombSprite.Hide();
  _BombExplosion.Show();
  // The picture is 1.6 units across at scale 1; it grows to the blast's size.
  const float blast = (_IsPlayer ? kPlayerRadius : Param(3)) * 2 / 1.6f / std::max(node().WorldScale().x, 0.01f);
  _BombExplosion.scale = Vec2{1, 1} * (blast * 0.4f);
  ScaleTo(_BombExplosion, Vec2{1, 1} * blast, 0.2f).Eased(Ease::OutBack);
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("boom");
  if (CameraManager* camera = CameraManager::FindInstance()) camera->Shake(0.08f, 0.15f);
  const float radius = _IsPlayer ? kPlayerRadius : Param(3);
  const int most = _IsPlayer ? static_cast<int>(Param(0)) : 1;
  int hits = 0;
  for (Collider* collider : Physics().OverlapCircle(node().WorldPosition(), radius, TargetLayer())) {
    if (!IsAttackable(*collider) || !VulnerableUnit(*collider)) continue;
    Hit(*collider, false);
    if (++hits >= most) break;
  }
  co_await Seconds(kLinger);
  Destroy();
}

}  // namespace pellido
