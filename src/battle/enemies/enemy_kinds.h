// The enemy kinds. Each changes a few hooks of EnemyBase: its movement, the basic attack of an ordinary enemy and the
// three skills of a boss, all tuned by the parameters of its "Enemy" row (p[k]: Param01-02, or BossParam01-10).
// A skill reads as a script: a telegraph, an aim that keeps turning to the player, the attack, a recovery.
#pragma once

#include "battle/enemies/enemy_base.h"

namespace pellido::EnemyKinds {

// Chases as a boss, and sweeps a laser across the player's path.
class Basic : public EnemyBase {
 public:
  explicit Basic(const EnemyTemplate& recipe);

  const BulletTemplate& _LaserTemplate;

  Routine Skill01Fire() override;
  Routine Skill02Fire() override;
};

// Keeps its face to its course; it fights only by contact.
class Straight : public EnemyBase {
 public:
  using EnemyBase::EnemyBase;

  void Move(float moveSpeed) override;
};

// Speeds up near the player; as a boss it fires bursts, dashes and homing missiles.
class Rush : public EnemyBase {
 public:
  explicit Rush(const EnemyTemplate& recipe);

  const BulletTemplate& _BulletTemplate;
  const BulletTemplate& _MissileTemplate;

  void ResetEnemy(const EnemyData& /*data*/) override { isNear_ = false; }
  void Move(float moveSpeed) override;
  Routine Skill01Fire() override;
  Routine Skill02Fire() override;
  Routine Skill03Fire() override;

 private:
  bool isNear_ = false;  // within its charging radius
};

// Alternates between its own speed and a faster one; as a boss it fires triples, three-way pairs and lasers.
class Accelerator : public EnemyBase {
 public:
  explicit Accelerator(const EnemyTemplate& recipe);

  float _ChangeDelay = 1;
  float _ChangeSpeed = 1;
  bool _isAccel = false;
  float _ChangeTimer = 1;
  const BulletTemplate& _BulletTemplate;
  const BulletTemplate& _LaserTemplate;

  void ResetMovement(const EnemyData& data) override;
  void Move(float moveSpeed) override;
  Routine Skill01Fire() override;
  Routine Skill02Fire() override;
  Routine Skill03Fire() override;
};

// Spins on the spot with three arms; as a boss it fires volleys from the arms' muzzles, and charges.
class Rotate : public EnemyBase {
 public:
  explicit Rotate(const EnemyTemplate& recipe);

  std::vector<Node*> _ArmFirePoint;  // the muzzles, on the spinning body
  Node& _Collider;                   // turns with the body
  const BulletTemplate& _BulletTemplate;

  void Move(float moveSpeed) override;
  Routine Skill01Fire() override;
  Routine Skill02Fire() override;

 private:
  float ArmAngle(const Node& arm) const;
};

// Fires all round itself: a stray spore, and as a boss a spiral, rings and a cross of swinging spinners.
class Spin : public EnemyBase {
 public:
  explicit Spin(const EnemyTemplate& recipe);

  const BulletTemplate& _BulletTemplate;
  const BulletTemplate& _SpinTemplate;  // the swinging shot, whose life is p[8]

  Routine BasicFire() override;
  Routine Skill01Fire() override;
  Routine Skill02Fire() override;
  Routine Skill03Fire() override;
};

// Swells and shrinks as it goes, and its body with it; it fires in threes, and as a boss in stars of five: bombs,
// then lasers round a burst.
class Expand : public EnemyBase {
 public:
  explicit Expand(const EnemyTemplate& recipe);

  Collider& _Collider;
  const BulletTemplate& _BulletTemplate;
  const BulletTemplate& _BombTemplate;  // bursts as wide as p[3]
  const BulletTemplate& _LaserTemplate;

  void Move(float moveSpeed) override;
  Routine BasicFire() override;
  Routine Skill01Fire() override;
  Routine Skill02Fire() override;
};

// The kinds whose attacks hold them still for set times and fire nothing; they hurt by contact alone. A table says
// what each attack holds, in seconds; an empty slot keeps the base's attack.
class PausingKind : public EnemyBase {
 public:
  struct Pauses {
    std::vector<float> (*basic)() = nullptr;
    std::vector<float> (*skill1)() = nullptr;
    std::vector<float> (*skill2)() = nullptr;
    std::vector<float> (*skill3)() = nullptr;
    std::string_view sound;  // as it gathers itself, so that each kind is heard apart
  };

  PausingKind(const EnemyTemplate& recipe, const Pauses& pauses) : EnemyBase(recipe), pauses_(pauses) {}

  Routine BasicFire() override { return pauses_.basic ? Hold(pauses_.basic()) : EnemyBase::BasicFire(); }
  Routine Skill01Fire() override { return pauses_.skill1 ? Hold(pauses_.skill1()) : EnemyBase::Skill01Fire(); }
  Routine Skill02Fire() override { return pauses_.skill2 ? Hold(pauses_.skill2()) : EnemyBase::Skill02Fire(); }
  Routine Skill03Fire() override { return pauses_.skill3 ? Hold(pauses_.skill3()) : EnemyBase::Skill03Fire(); }

 protected:
  // Holds the attack through the waits, in order, then walks again. It fires nothing and plays no animation; only
  // its sound tells.
  Routine Hold(std::vector<float> waits);
  void Gather() const { PlaySoundInView(pauses_.sound); }

 private:
  const Pauses& pauses_;
};

// As a boss at 5 % of its hit points or less, every hit makes it pause.
class Bomb : public PausingKind {
 public:
  explicit Bomb(const EnemyTemplate& recipe);

  void HitEnter() override;
  // A red blast where it stood, which hurts nobody; the death animation sets it off.
  void DeadBomb();

 private:
  Routine LowHpPause();
};

class Cloud : public PausingKind {
 public:
  explicit Cloud(const EnemyTemplate& recipe);
};

// Heals itself over time whenever it is hit.
class SelfHeal : public PausingKind {
 public:
  explicit SelfHeal(const EnemyTemplate& recipe);

  float _SelfHeal = 0;          // hit points a tick
  float _SelfHealOverTime = 0;  // seconds of healing
  bool _TurnReady = false;      // raised by its animation

  void ResetEnemy(const EnemyData& data) override;
  void HitEnter() override;
  Routine Skill02Fire() override;
  Routine Skill03Fire() override;
};

class Slow : public PausingKind {
 public:
  explicit Slow(const EnemyTemplate& recipe);
};

class Web : public PausingKind {
 public:
  explicit Web(const EnemyTemplate& recipe);
};

}  // namespace pellido::EnemyKinds
