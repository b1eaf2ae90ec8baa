// The projectiles that only enemy skills fire: the homing missile, the swinging shot, the drifting shot and the
// enemy's laser. Warm, with a dark rim, like every hostile shot. Plain straight shots are the shared kinds.
#pragma once

#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_templates.h"
#include "battle/weapons/bullets/bomb_bullet.h"
#include "battle/weapons/bullets/laser_bullet.h"

namespace pellido {

// Speeds up from rest and bends towards the player until it flies straight at it. Reads a boss's tenth parameter
// (its lifetime), so only bosses fire it.
class MissileBullet : public Bullet {
 public:
  using Bullet::Bullet;

  float _CurrentSpeed = 0;
  float _CurrentRadius = 0;  // the heading it was fired at
  float _CurrentLifeTime = 0;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackStay(Collider& other) override { AttackEnter(other); }
};

class SlowSkill01Bullet : public MissileBullet {
 public:
  using MissileBullet::MissileBullet;
};

// Swings through 190 degrees, then keeps curling ever more slowly. Reads a boss's ninth parameter (its lifetime).
class SpinBullet : public Bullet {
 public:
  using Bullet::Bullet;

  float _CurrentSpeed = 0;
  float _CurrentLifeTime = 0;
  float _DefualtAngle = 0;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  // Hits without being spent.
  void AttackEnter(Collider& other) override;
};

// Wobbles sideways for a quarter of a second, then flies on at full speed.
class SelfHealSkill01Bullet : public Bullet {
 public:
  using Bullet::Bullet;

  bool _NeedDivide = false;
  float _MoveX = 0, _MoveY = 0, _MoveParent = 0;

  using Bullet::SetBullet;
  void SetBullet(bool needDivide, float x, float y, float parent);
  void Divide() {}
  Routine BulletRoutine() override;
};

// The enemy's laser: the shared beam, at 65 units from the fire point and turning with it, in the hostile colours.
// It hurts the player on touching it and again at every tick of its own clock while they stay in it.
class AcceleratorSkill03Bullet : public LaserBullet {
 public:
  static constexpr float kLength = kEnemyScale;

  explicit AcceleratorSkill03Bullet(const BulletTemplate& recipe);
};

// The boss's bomb: the shared bomb, bursting in the hostile colours.
class EnemyBombBullet : public BombBullet {
 public:
  explicit EnemyBombBullet(const BulletTemplate& recipe);
};

class SpinSkill03Bullet : public Bullet {
 public:
  using Bullet::Bullet;
};

class StraightSkill02Bullet : public Bullet {
 public:
  using Bullet::Bullet;
};

}  // namespace pellido
