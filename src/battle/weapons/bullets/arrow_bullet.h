// Arrows that pierce every germ they touch and glance off the edges of the view, so they stay on screen for their
// whole life before shrinking away.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class ArrowBullet : public PiercingBullet {
 public:
  using PiercingBullet::PiercingBullet;

  float _LifeTime = 0;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  // The heading after bouncing, from the step prev -> now, with `now` itself taken as the (unnormalised) normal.
  static float GetReflect(Vec2 prev, Vec2 now);
};

}  // namespace pellido
