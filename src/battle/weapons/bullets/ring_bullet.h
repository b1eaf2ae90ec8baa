// The orbs of the ring weapon: carried round the character by their ring's holder, hitting whatever they pass.
// An ordinary orb fades after its life unless its weapon renews it; the special one stays until its weapon lets go.
#pragma once

#include "battle/weapons/bullet.h"

namespace pellido {

class RingBullet : public PiercingBullet {
 public:
  explicit RingBullet(const BulletTemplate& recipe);

  float _LifeTime = 0;
  ParticleEmitter& _Particle;  // the glow round the orb
  ParticleEmitter& _Trail;     // the wake it leaves on its circle

  // A fresh life; an orb that had begun to fade comes back whole.
  void InitializeBullet() override;
  Routine BulletRoutine() override;
  // The wake stays in `parent`'s space, so it draws the circle while the character walks.
  void SetCustomSimulationSpace(Node& parent);

 private:
  float fullScale_ = 1;
};

class SpecialRingBullet : public RingBullet {
 public:
  using RingBullet::RingBullet;

  Routine BulletRoutine() override;
};

}  // namespace pellido
