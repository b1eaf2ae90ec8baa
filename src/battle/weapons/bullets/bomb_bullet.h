// A bomb that flies for a second and bursts, or bursts on the first thing it touches or at the arena's edge. The
// player's hits at most P0 germs within 1.5 units; an enemy's, thrown by a boss, the player within P3.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class BombBullet : public Bullet {
 public:
  explicit BombBullet(const BulletTemplate& recipe);

  static constexpr float kPlayerRadius = 1.5f;

  bool _IsBomb = false;
  float _Move = 0;  // seconds of flight left
  Node& _BombSprite;
  Node& _BombExplosion;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  // Once only.
  void Bomb();
  Routine BombRoutine();
};

}  // namespace pellido
