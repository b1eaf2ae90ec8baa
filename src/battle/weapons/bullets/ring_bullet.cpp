/*
 * Runs an orb's life and its two particle effects. InitializeBullet serves both for the first
 * set-up and for a renewal: while the routine is running it only refills _LifeTime, and once the
 * routine has ended it revives the orb.
 */
#include "battle/weapons/bullets/ring_bullet.h"

namespace pellido {
namespace {

ParticleStyle GlowStyle(Color color) {
  return {.sprite = std::string(Shapes::Glow),
          .rate = 10,
          .life = {0.3f, 0.5f},
          .size = {0.7f, 0.9f},
          .endScale = 1.3f,
          .colors = {color.WithAlpha(0.45f)},
          .fadeIn = 0.2f,
          .fadeOut = 0.6f};
}

ParticleStyle WakeStyle(Color color) {
  return {.rate = 40,
          .life = {0.25f, 0.4f},
          .size = {0.16f, 0.26f},
          .endScale = 0.2f,
          .colors = {color, color.WithAlpha(0.6f)},
          .fadeOut = 0.7f,
          .inWorldSpace = true};
}

}  // namespace

RingBullet::RingBullet(const BulletTemplate& recipe)
    : PiercingBullet(recipe),
      _Particle(node().AddChild("Glow").Add<ParticleEmitter>(GlowStyle(recipe.glow))),
      _Trail(node().AddChild("Wake").Add<ParticleEmitter>(WakeStyle(recipe.glow))) {
  // The glow and the wake lie under the orb.
  _Particle.node().SetSiblingIndex(0);
  // Moved to the bottom after the glow, so the wake ends up beneath it.
  _Trail.node().SetSiblingIndex(0);
}

void RingBullet::InitializeBullet() {
  _LifeTime = Life();
  // The routine has ended but the orb is still in view, so it may be shrinking. The tween has to
  // be killed before the scale is restored, or it would go on shrinking the orb through its new
  // life.
  if (!routine_.IsRunning() && node().IsShown()) {
    KillTweens(node());
    node().scale = Vec2{1, 1} * fullScale_;
    routine_ = Start(BulletRoutine());
  }
  // Remembers the size at set-up, because a half-shrunk orb no longer shows what its full scale
  // was.
  fullScale_ = node().scale.x;
}

Routine RingBullet::BulletRoutine() {
  co_await PhysicsStep();  // the first step runs before the orb is set up
  while (true) {
    _LifeTime -= kPhysicsStep;
    if (_LifeTime <= 0) break;
    co_await PhysicsStep();
  }
  ShrinkAway();
}

// Ends after one step without counting the life or calling ShrinkAway, so the orb does not fade by
// itself.
Routine SpecialRingBullet::BulletRoutine() { co_await PhysicsStep(); }

// Both emitters change space, the glow as well as the wake, and each is stopped for the change and
// then started again.
void RingBullet::SetCustomSimulationSpace(Node& parent) {
  for (ParticleEmitter* emitter : {&_Particle, &_Trail}) {
    emitter->Stop();
    emitter->space = parent;
    emitter->Play();
  }
}

}  // namespace pellido
