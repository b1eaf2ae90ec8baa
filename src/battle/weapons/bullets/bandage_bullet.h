// Bandages laid on the field: they hurt nothing, but wrap every germ that touches them for P0 seconds. In their
// last second they blink, so the player sees them about to go.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class BandageBullet : public Bullet {
 public:
  explicit BandageBullet(const BulletTemplate& recipe);

  float _LifeTime = 0;
  SpriteRenderer& _SpriteRenderer;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  bool Hit(Collider& other, bool isDot) override;
  // White, or half see-through on every other tenth of a second of the last one.
  void CheckBlink();
};

}  // namespace pellido
