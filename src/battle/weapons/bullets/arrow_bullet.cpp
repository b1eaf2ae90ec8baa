/*
 * Flies an arrow frame by frame until the life set by InitializeBullet has run out. When a step
 * ends where the camera test holds, GetReflect turns that step into a new heading.
 */
#include "battle/weapons/bullets/arrow_bullet.h"

#include "battle/run/camera_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {

void ArrowBullet::InitializeBullet() {
  if (ribbon_) ribbon_->Clear();
  _LifeTime = Life();
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("arrow");
}

float ArrowBullet::GetReflect(Vec2 prev, Vec2 now) {
  const Vec2 d = now - prev;
  const Vec2 r = d - now * (2 * Dot(now, d));
  return Utilities::GetAngle(now, r);
}

Routine ArrowBullet::BulletRoutine() {
  co_await NextFrame();  // the first step runs before the arrow is set up
  while (_LifeTime > 0) {
    const float dt = Time().delta;
    _LifeTime -= dt;
    const Vec2 p0 = node().WorldPosition();
    MoveForward(_BulletSpeed * dt);
    const Vec2 p1 = node().WorldPosition();
    if (CameraManager::getInstance().IsCameraOverPosition(p1)) {
      node().SetWorldRotation(GetReflect(p0, p1));
      // Two steps are taken at once along the new heading, against the single one that reached the
      // edge, to bring the arrow back before the next test.
      MoveForward(2 * _BulletSpeed * dt);
    }
    co_await NextFrame();
  }
  ShrinkAway();
}

}  // namespace pellido
