/*
 * Keeps an aura that hurts on contact and again at intervals. BulletRoutine raises _IsAttackAble
 * for one physics step per _DotTimeTerm, and AttackStay deals damage only while it is up. The
 * routine has no end of its own, so the aura lasts until something else removes it.
 */
#include "battle/weapons/bullets/medicine_bullet.h"

#include "battle/units/player_manager.h"

namespace pellido {
namespace {

// Bubbles rising through the cloud.
ParticleStyle BubbleStyle(Color color) {
  return {.sprite = std::string(Shapes::Glow),
          .rate = 14,
          .life = {0.6f, 1.1f},
          .size = {0.12f, 0.3f},
          .endScale = 1.4f,
          .speed = {0.3f, 0.9f},
          .area = {1.4f, 1.4f},
          .colors = {color, kWhite.WithAlpha(0.8f)},
          .fadeIn = 0.2f,
          .fadeOut = 0.5f};
}

}  // namespace

MedicineBullet::MedicineBullet(const BulletTemplate& recipe) : Bullet(recipe) {
  node().AddChild("Bubbles").Add<ParticleEmitter>(BubbleStyle(recipe.glow));
}

void MedicineBullet::InitializeBullet() {
  _IsAttackAble = false;
  // A full term passes before the first repeated hit, since entering the cloud already hurts by
  // itself.
  _AttackTimer = _DotTimeTerm;
  if (PlayerManager* players = PlayerManager::FindInstance()) _Player = &players->GetPlayer();
}

Routine MedicineBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the aura is set up
  while (true) {
    _AttackTimer -= kPhysicsStep;
    // Lowered at every step, so one tick cannot carry over into the next step and hurt the same
    // germ twice.
    _IsAttackAble = false;
    if (_AttackTimer <= 0) {
      _IsAttackAble = true;
      _AttackTimer = _DotTimeTerm;
    }
    co_await PhysicsStep();
  }
}

void MedicineBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Hit(other, false);
}

void MedicineBullet::AttackStay(Collider& other) {
  if (_IsAttackAble && IsAttackable(other)) Hit(other, true);
}

bool MedicineBullet::Hit(Collider& other, bool isDot) {
  Unit* target = VulnerableUnit(other);
  if (!Bullet::Hit(other, isDot) || !target) return false;
  // The slow lasts one term, the same as the gap between ticks, so each tick renews it for a germ
  // that stays inside, and it runs out soon after the germ leaves.
  target->AddCrowdControl(eCrowdControl::Slow, Param(0), _DotTimeTerm, eCrowdControlCondition::SetOverTime);
  return true;
}

}  // namespace pellido
