// The medicine aura: a cloud kept on its weapon round the character. It hurts what enters it, then again at every
// tick, and slows what it hurts by P0 (a negative share of speed).
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class Player;

class MedicineBullet : public Bullet {
 public:
  explicit MedicineBullet(const BulletTemplate& recipe);

  Player* _Player = nullptr;
  float _AttackTimer = 0;
  bool _IsAttackAble = false;

  void InitializeBullet() override;
  Routine BulletRoutine() override;
  void AttackEnter(Collider& other) override;
  void AttackStay(Collider& other) override;
  bool Hit(Collider& other, bool isDot) override;
};

class SpecialMedicineBullet : public MedicineBullet {
 public:
  using MedicineBullet::MedicineBullet;
};

}  // namespace pellido
