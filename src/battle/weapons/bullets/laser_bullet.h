// A beam that grows out of its holder in a tenth of a second, burns for its life and follows its holder: the player's
// laser weapon, or an enemy's fire point. It hits what it first touches, then again at every tick.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class LaserBullet : public Bullet {
 public:
  explicit LaserBullet(const BulletTemplate& recipe);

  static constexpr float _StartValue = 0.1f;  // seconds of growth
  static constexpr float kEnemyScale = 65;

  Image& _LineRenderer;
  Node& _HitParticle;
  Collider& _Collider;
  float _Size = 0, _StartTimer = 0, _DurationTimer = 0, _AttackTimer = 0;
  bool _IsAttackAble = false;
  float _LaserScale = 0;
  int& _LoopSoundId = loopSoundId_;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  void AttackStay(Collider& other) override;
  void Destroy() override;

 private:
  void Grow(float size);
};

}  // namespace pellido
