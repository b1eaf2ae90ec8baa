// A bomb that flies for a second and bursts, or bursts on the first thing it touches. The player's bursts 1.5 units
// wide and may hurt several enemies; an enemy's bursts as wide as its shooter's fourth value and hurts the player
// once.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class BombBullet : public Bullet {
 public:
  explicit BombBullet(const BulletTemplate& recipe);

  static constexpr float kFlightTime = 1;
  static constexpr float kPlayerRadius = 1.5f;
  static constexpr float kLinger = 0.5f;  // the blast stays in view this long

  bool _IsBomb = false;
  float _Move = 0;  // flight time left
  Node& _BombSprite;
  Node& _BombExplosion;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  // Bursts once; later calls do nothing.
  void Bomb();
  float BlastRadius() const { return _IsPlayer ? kPlayerRadius : Param(kEnemyRadiusParam); }

 private:
  static constexpr size_t kPlayerHitsParam = 0, kEnemyRadiusParam = 3;

  Routine BombRoutine();
};

}  // namespace pellido
