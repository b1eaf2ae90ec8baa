/*
 * Sends the cut forward in physics steps and kills enemies on contact through Dead, without going
 * through Hit, so their health plays no part. The end point is taken once at set-up.
 */
#include "battle/weapons/bullets/scissor_bullets.h"

#include "battle/enemies/enemy_base.h"
#include "battle/run/camera_manager.h"

namespace pellido {

void AllKillMedicalScissorBullet::InitializeBullet() {
  const CameraManager& camera = CameraManager::getInstance();
  _EndPoint = camera._CameraPosition() + Vec2{camera._Width() / 2, camera._Height() / 2};
}

bool AllKillMedicalScissorBullet::IsPastEnd() const {
  const Vec2 at = node().WorldPosition();
  // With the end at (8, 4.5), a blade at (9, 4) flies on and one at (9, 5) is finished.
  return at.x > _EndPoint.x && at.y > _EndPoint.y;
}

Routine AllKillMedicalScissorBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the cut is set up
  while (true) {
    MoveForward(Param(1) * kPhysicsStep);
    if (IsPastEnd()) {
      Destroy();
      co_return;
    }
    co_await PhysicsStep();
  }
}

void AllKillMedicalScissorBullet::AttackEnter(Collider& other) {
  if (!IsAttackable(other)) return;
  auto* enemy = dynamic_cast<EnemyBase*>(other.owner);
  if (!enemy || enemy->IsBoss() || enemy->_IsDead || enemy->_IsInvi) return;
  HitSpark(enemy->Position());
  enemy->Dead(false, true);
}

}  // namespace pellido
