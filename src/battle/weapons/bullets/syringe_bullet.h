// The syringe's strike: a marked square on the field, needles dropping into it one by one, then a jab that hurts at
// most P1 germs in the P0 x P0 square. P2 is the number of needles.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class SyringeBullet : public Bullet {
 public:
  explicit SyringeBullet(const BulletTemplate& recipe);

  std::string_view _NeedleTemplate;  // the needle's picture
  Node& _BulletParent;               // holds the needles
  Node& _CollisionArea;

  Routine BulletRoutine() override;
};

}  // namespace pellido
