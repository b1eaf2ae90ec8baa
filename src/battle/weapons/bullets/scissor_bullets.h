// The scissors' blades: the thrown ones snip through every germ they pass, and the screen-crossing cut fells every
// ordinary germ on its diagonal at once.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class MedicalScissorBullet : public PiercingBullet {
 public:
  using PiercingBullet::PiercingBullet;
};

// Flies from the view's bottom-left corner towards its top-right one at P1 units a second, whatever the camera does
// meanwhile, and is gone once it has passed the corner that was top-right when it set out.
class AllKillMedicalScissorBullet : public Bullet {
 public:
  using Bullet::Bullet;

  Vec2 _EndPoint;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  // Bosses, the dead and the invincible are passed over.
  void AttackEnter(Collider& other) override;
  // Past the corner on both axes: the view need not hold it, or a cut that left the view would fly on for ever.
  bool IsPastEnd() const;
};

}  // namespace pellido
