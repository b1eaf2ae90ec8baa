// Dresses a projectile, or the particles it sheds, in the look of the skin that the player wears.
// The pictures are "bullet/<eBulletSkin name>_<the skin's BulletSkinName>".
#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/engine.h"

namespace pellido {

BOOST_DEFINE_ENUM_CLASS(eBulletSkin, Bullet, SpecialBullet, Stethoscope, Stethoscope_Particle, SpecialStethoscope,
                        SpecialStethoscope_Particle, MedicalScissor, MedicalScissor_Large, SpecialMedicalScissor)

class BulletSkin : public Component {
 public:
  explicit BulletSkin(eBulletSkin skin) : _BulletSkin(skin), _BulletRenderer(node().Add<SpriteRenderer>()) {}

  eBulletSkin _BulletSkin;
  SpriteRenderer& _BulletRenderer;

 private:
  void OnShown() override;
};

class BulletSkinParticle : public Component {
 public:
  BulletSkinParticle(eBulletSkin skin, ParticleStyle style)
      : _BulletSkin(skin), _BulletParticle(node().Add<ParticleEmitter>(std::move(style))) {}

  eBulletSkin _BulletSkin;
  ParticleEmitter& _BulletParticle;

 private:
  void OnShown() override;
};

}  // namespace pellido
