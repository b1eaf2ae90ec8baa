// Daughter cells budding off the satellite cells: they stay where they were made for their life, and every germ
// that walks into one is hurt once and stunned for P0 seconds, and poisoned when the character has the bonus for it.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class SplittingBullet : public Bullet {
 public:
  using Bullet::Bullet;

  float _LifeTime = 3.5f;  // the template's, in seconds

  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  bool Hit(Collider& other, bool isDot) override;
};

}  // namespace pellido
