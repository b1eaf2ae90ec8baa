// The base of every enemy: a unit set up from the wave entry that spawned it and its row of the "Enemy" table. It
// moves in one of four ways, attacks on a timer (a basic attack, or a boss's rotation of skills), takes the player's
// hits with the player's attack-time abilities, dies with a pop, drops and a kill count, and may split in two.
// The kinds override its hooks (enemy_kinds.h); the enemy manager spawns, steps and removes them.
#pragma once

#include "battle/enemies/enemy_template.h"
#include "battle/enemies/warning.h"
#include "battle/units/unit.h"
#include "battle/weapons/bullet.h"

namespace pellido {

struct EnemyData;
class Player;

enum class eEnemyState { Idle = 0, Move = 1, Attack = 2, Dead = 3 };
enum class eEnemyMovement { Tracking = 1, Straight = 2, StraightTurn = 3, TrackingGap = 4 };

class EnemyBase : public Unit {
 public:
  enum class eEnemyAnimation { Idle, Hit, Start, Die, Warning, Attack_01, Attack_02, Rotate_Start, Rotate_Stop };

  static constexpr std::string_view ENEMY_BULLET_TYPE = "Enemy";
  static constexpr int ENEMY_BOSS_COLOR = 0;
  // Seconds from a death to the return to the pool: long enough for the pop to be seen.
  static constexpr float kDestroyDelay = 1;

  explicit EnemyBase(const EnemyTemplate& recipe);

  const EnemyTemplate& _Template;
  int _Index = 0;
  int _Size = 0;  // a splitting enemy has 1 and splits on death into two of size 0
  bool _IsBoss = false;
  eEnemyState _State = eEnemyState::Idle;
  float _BulletPowerMultiply = 0;
  // A new array for every set-up: projectiles still in flight keep the one they were fired with.
  BulletParams _Param;
  int _EnemyColorNumber = 0;
  int _CurrentMovement = 0;
  float _CurrentFloorSpeed = 1;
  float _CurrentFloorWeight = 1;
  Vec2 _CurrentPoint;
  Node& _CachedTransform;
  float _FireDelay = 0, _FireTimer = 0;
  int _SkillActiveCount = 0, _SkillMaxCount = 0, _SkillCount = 1;
  Collider& _Rigidbody;
  Node& _FirePoint;
  SpriteRenderer& _BodySprite;
  Animator& _BodyAnimator;
  Animator& _EyeAnimator;
  // The palette entry that the body is drawn with, in its red channel (the middle of its tenth).
  Color _BodyColor = kWhite;

  float _CollisionPowerMultiply() const override { return collisionPowerMultiply_; }
  bool ResistsKnockback() const override { return _State == eEnemyState::Attack; }
  bool IsBoss() const override { return _IsBoss; }
  // The parameter k of the kind, 0 when the role has fewer.
  float P(size_t k) const { return _Param && k < _Param->size() ? (*_Param)[k] : 0; }

  // --- Unit.
  using Unit::Hit;
  void Hit(std::string_view weapon, Unit& unit, float multiply) override;
  void Hit(std::string_view weapon, float hit, eDamageHitType type) override;
  void Heal(float heal, bool isItem) override;
  void RefreshStatus() override;

  // --- The kinds' hooks.
  // Called by the body's motion at its clip events of the same names.
  virtual void TurnDirectionEnter() {}
  virtual void BasicFireEnter() {}
  virtual void HitEnter() {}
  virtual void HealEnter() {}
  virtual void DeadEnter() {}
  // False when the index has no row, which is a data error.
  virtual bool SetEnemy(int index, float hp, float power, float floorSpeed, int movement, float weight, bool isBoss,
                        int size, int skillActive);
  virtual void ResetEnemy(const EnemyData& /*data*/) {}
  virtual void Dead(bool isDiv, bool isDrop);
  virtual void Divide();
  virtual void ResetMovement(const EnemyData& data);
  virtual void Move(float moveSpeed);
  virtual Routine BasicFire();
  virtual void SkillFire();
  virtual Routine Skill01Fire();
  virtual Routine Skill02Fire();
  virtual Routine Skill03Fire();

  // --- The rest.
  void GameRoutine();
  void Fire();
  // Does nothing once the enemy is dead, so that an attack cut short by death never sets it walking again.
  void SetState(eEnemyState state);
  void PlayAnimation(eEnemyAnimation animation);
  void ResetAnimation();
  void SetAniamtionColor(bool isBoss);
  void RotateBoby(float angle);
  Bullet& AddBullet(const BulletTemplate& recipe, float speed, Vec2 position, float angle, float scale);
  Bullet& AddBullet(const BulletTemplate& recipe, float speed, float attackMultiply, Vec2 position, float angle,
                    float scale);
  // `cameraPosition` is on the play plane; the camera stands its depth in front of it.
  void CheckRemove(Vec2 cameraPosition, float distance);
  void Destroy();

 protected:
  // --- What the kinds' steps are made of.
  static Vec2 PlayerPosition();
  float AimAngle() const;
  Vec2 FirePosition() const { return _FirePoint.WorldPosition(); }
  // The point a kind faces while it moves: the player, or straight ahead for the straight movements.
  Vec2 CourseTarget() const;
  void FaceCourse();
  void FacePlayer();
  // Warnings and lasers hang from the fire point, so they follow the enemy and go with it.
  Warning& LineWarning(float width, float height, float angle, float seconds,
                       Warning::eWarningDirection direction = Warning::eWarningDirection::None);
  Warning& CircleWarning(float scale, float seconds);
  Bullet& AddLaser(const BulletTemplate& recipe, float angle, float seconds);
  // For `seconds`, each frame: the warning turns to the player, and so does the body when `facing`.
  Routine Aim(Handle<Warning> warning, float seconds, bool facing);
  // `count` times, one each time a `gap`-second timer runs out, at most one a frame; the body keeps facing the
  // player when `facing`.
  Routine Shots(int count, float gap, bool facing, std::function<void()> shoot);
  // One frame's step towards a point, if nothing holds the enemy.
  void StepTowards(Vec2 target, float speed);
  static void PlaySound(std::string_view key);
  // Only where the player can see it, so that a crowd off screen stays quiet.
  void PlaySoundInView(std::string_view key) const;

  static constexpr float kShortLineWidth = 1, kShortLineLength = 2.5f;
  static constexpr float kWideLineWidth = 2.5f, kWideLineLength = 4;
  static constexpr float kLongLineWidth = 1, kLongLineLength = 65;  // a laser's length
  static constexpr float kRecovery = 0.5f;                          // after every attack
  static constexpr float kShotScale = 0.75f;

 private:
  void ResetBase(const EnemyData& data, int index, float hp, float power, float floorSpeed, int movement, float weight,
                 bool isBoss, int size);
  void ClearFirePoint();
  void Pop();
  Player* HittingPlayer(Unit& unit) const;

  float collisionPowerMultiply_ = 0;
  uint64_t destroyCall_ = 0;
  Node& heading_;                   // the body's parent, which turns to the course
  SpriteRenderer* face_ = nullptr;  // upright over a body that turns
  Animator* faceAnimator_ = nullptr;
};

}  // namespace pellido
