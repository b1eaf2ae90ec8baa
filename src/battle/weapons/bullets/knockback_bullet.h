// Shots that push what they hit away from where they struck: the stethoscope's, and the kinds that share its rule.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class KnockbackBullet : public Bullet {
 public:
  using Bullet::Bullet;

  bool Hit(Collider& other, bool isDot) override;

 protected:
  // How hard the push is before a boss's share is taken.
  virtual float KnockbackStrength() const = 0;
};

// Spent on its first hit, like a plain shot; its push is P1 and the player's bonus to it.
class StethoscopeBullet : public KnockbackBullet {
 public:
  using KnockbackBullet::KnockbackBullet;

 protected:
  float KnockbackStrength() const override;
};

// The wave's shot: spent on its first hit, pushing with P0.
class StentBullet : public KnockbackBullet {
 public:
  using KnockbackBullet::KnockbackBullet;

 protected:
  float KnockbackStrength() const override { return Param(0); }
};

}  // namespace pellido
