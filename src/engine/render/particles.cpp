/*
 * Spawns, moves and draws short-lived sprites. Play only notes the burst as owed; on later ticks
 * Advance ages and moves what exists, removes the expired, then adds what is owed through Emit.
 * Particles are stored in one of three spaces, and Emit and Draw must choose it alike.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {

ParticleEmitter::ParticleEmitter(ParticleStyle particleStyle) : style(std::move(particleStyle)) {
  SetSprite(style.sprite);
  SetTicking(true);
}

void ParticleEmitter::OnShown() {
  Clear();
  Stop();
  if (playsWhenShown) Play();
}

// The burst waits for the next tick, by when a freshly spawned emitter has been put in its place.
void ParticleEmitter::Play() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = float(style.burst);
}

void ParticleEmitter::Emit(int count) {
  Random& random = EffectRng();
  const auto pick = [&](FloatRange range) { return random.Range(range.min, range.max); };
  Affine toSpace;
  // A given space wins over the world; with neither, particles stay in the node's own coordinates
  // and move with it.
  if (space || style.inWorldSpace) toSpace = node().WorldTransform();
  if (space) toSpace = space->WorldTransform().Inverse() * toSpace;
  for (int i = 0; i < count; ++i) {
    const Vec2 place{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const Vec2 heading = DirectionOf(pick(style.direction));
    particles_.push_back({toSpace.Point(place * style.area), toSpace.Direction(heading * pick(style.speed)), 0,
                          pick(style.life), pick(style.size), pick(style.rotation), pick(style.spin),
                          style.colors.empty() ? kWhite : style.colors[random.Range(0, int(style.colors.size()))]});
  }
}

void ParticleEmitter::OnTick() {
  constexpr float kPrewarmStep = 0.1f;
  // Advance raises elapsed_, so this runs once per Play; a longest life of 2 seconds takes about
  // 20 steps.
  if (emitting_ && style.prewarm && elapsed_ == 0) {
    for (float time = 0; time < style.life.max; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  if (IsPlaying()) Advance(Time().Delta(style.unscaledTime));
}

void ParticleEmitter::Advance(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Without the lower bound, a drag of 4 over half a second would give a factor of -1 and
    // reverse the motion.
    particle.velocity = (particle.velocity + style.gravity * seconds) * std::max(0.f, 1 - style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  elapsed_ += seconds;
  // The fraction carries over: a rate of 20 over 0.08 seconds owes 1.6, so one particle appears
  // and 0.6 remains.
  owed_ += style.rate * seconds;
  Emit(int(owed_));
  owed_ -= std::floor(owed_);
  // Without a rate, the emitter is done after its burst; with one, a duration of zero sets no end.
  if (style.rate <= 0 || (style.duration > 0 && elapsed_ >= style.duration)) Stop();
}

void ParticleEmitter::Draw(Painter& painter) const {
  if (!sprite) return;
  const Affine toPixels = space                ? painter.worldToPixels * space->WorldTransform()
                          : style.inWorldSpace ? painter.worldToPixels
                                               : painter.transform;
  const Vec2 aspect{1, sprite->size.y / sprite->size.x};
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    // A fadeOut of 0.25 begins at three quarters of the life; at t = 0.9 the opacity is 0.4.
    float opacity = style.fadeOut > 0 ? Clamp01((1 - t) / style.fadeOut) : 1;
    if (style.fadeIn > 0) opacity *= Clamp01(t / style.fadeIn);
    const float angle = particle.rotation + (style.facesMotion ? AngleOf(particle.velocity) : 0);
    painter.transform = toPixels * Affine::From(particle.position, angle, {1, 1});
    painter.DrawSprite(*sprite, Rect::Around({}, aspect * (particle.size * Lerp(1.f, style.endScale, t))),
                       particle.color * color * kWhite.WithAlpha(opacity));
  }
}

}  // namespace engine
