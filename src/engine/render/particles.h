// Sparks, puffs and confetti, in the world or on a canvas. Distances are in the units of wherever the emitter is.
// It plays from the start each time its node is shown.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
};

struct ParticleStyle {
  std::string sprite{Shapes::Circle};
  int burst = 0;       // at the start
  float rate = 0;      // per second
  float duration = 0;  // of the steady stream; 0 is endless
  bool prewarm = false;
  FloatRange life{0.5f, 0.5f};
  FloatRange size{0.2f, 0.2f};  // width
  float endScale = 1;
  FloatRange speed = {};
  FloatRange direction{0, 360};
  FloatRange rotation = {};
  FloatRange spin = {};
  bool facesMotion = false;
  Vec2 area = {};  // a box around the emitter in which particles appear
  Vec2 gravity = {};
  float drag = 0;                  // share of speed lost per second
  std::vector<Color> colors = {};  // one is picked for each particle
  float fadeIn = 0;                // shares of a particle's life
  float fadeOut = 0.4f;
  bool inWorldSpace = false;  // particles stay behind when the emitter moves
  bool unscaledTime = false;
};

class ParticleEmitter : public SpriteGraphic {
 public:
  explicit ParticleEmitter(ParticleStyle particleStyle);

  ParticleStyle style;
  bool playsWhenShown = true;
  // When set, particles live in this node's space instead.
  Handle<Node> space;

  void Play();
  // Ends the stream; the particles live on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Color color;
  };

  void OnShown() override;
  void OnTick() override;
  void Advance(float seconds);

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
