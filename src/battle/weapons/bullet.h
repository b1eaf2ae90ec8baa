// The base of every projectile, the player's and the enemies': pooled, set up once, moved by its own routine.
// By itself it flies straight, is spent on its first hit and leaves at the arena's edge; the kinds are in bullets/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/weapons/bullet_template.h"

namespace pellido {

class Unit;

// Shared with the shooter, so a projectile sees its weapon's values change. May be null.
using BulletParams = std::shared_ptr<const std::vector<float>>;

class Bullet : public Component, public ContactListener {
 public:
  explicit Bullet(const BulletTemplate& recipe);

  std::string _WeaponType;
  bool _IsPlayer = false;
  Collider& _Rigidbody;
  eBulletCollisionType _CollisionType;
  float _BulletSpeed = 1;
  // Outlives the shooter's death: a pooled enemy's memory stays valid for as long as the scene.
  Unit* _Unit = nullptr;
  bool _IsSpecial = false;
  float _AttackMultiply = 0;
  float _AttackDuration = 0;
  float _DotMultiply = 0;
  float _DotTimeTerm = 0;
  BulletParams _Param;

  void SetBullet(std::string_view weaponType, bool isPlayer, float speed, float attackMultiply, float attackDuration,
                 float dotMultiply, float dotTimeTerm, BulletParams param, bool isSpecial, Unit* unit);
  bool IsAttackable(const Collider& other) const;
  bool IsRemove() const { return _CollisionType == eBulletCollisionType::Remove; }

  virtual void InitializeBullet() {}
  // Starts on showing, while the fields still hold the previous life's values, so its first step must only wait.
  virtual Routine BulletRoutine();
  virtual bool IsCollisionRemove(const Collider& other) const;
  virtual void AttackEnter(Collider& other);
  virtual void AttackStay(Collider& /*other*/) {}
  // The end of a contact: no kind needs it, so the contact handlers never raise it.
  virtual void AttackExit(Collider& /*other*/) {}
  // False when the unit is dead or invincible.
  virtual bool Hit(Collider& other, bool isDot);
  virtual void Destroy();

  // The projectile that a collider belongs to, if any.
  static Bullet* Of(const Collider& collider);

  // A template's `takeFromPool` for the kind T, which is built from the template.
  template <class T>
  static Bullet& TakeFromPool(const BulletTemplate& recipe, Node& parent) {
    return Spawn<T>(parent, recipe.name, recipe);
  }

 protected:
  // The collider's unit, unless it is dead or invincible.
  static Unit* VulnerableUnit(const Collider& collider);

  // 0 for a parameter that the shooter does not have.
  float Param(size_t index) const { return _Param && index < _Param->size() ? (*_Param)[index] : 0; }
  float Life() const;
  Layers TargetLayer() const;
  void MoveForward(float distance);
  bool IsOutsideArena() const;
  void ShrinkAway();
  // A small burst where a hit landed, in the projectile's colours.
  void HitSpark(Vec2 where) const;
  // A looping sound that ends with this life, however the projectile leaves. Source ids are reused, so a life never
  // keeps the last one's.
  void PlayLoopSound(std::string_view key);
  void StopLoopSound();

  void OnShown() override;
  void OnHidden() override { StopLoopSound(); }

  Trail* const ribbon_;  // may be null
  Node& picture_;
  RoutineHandle routine_;  // this life's BulletRoutine
  int loopSoundId_ = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override { AttackStay(other); }
  void OnTick() override;

  const BulletTemplate& recipe_;
  float spin_;
};

// The base of the kinds that hit whatever they touch and are never spent.
class PiercingBullet : public Bullet {
 public:
  using Bullet::Bullet;

  void AttackEnter(Collider& other) override;
};

}  // namespace pellido
