#include "battle/weapons/bullets/laser_bullet.h"

#include <algorithm>

#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kBeamWidth = 0.55f;
constexpr float kTipGap = 1;  // the beam's hitting part begins a unit out, clear of the character
constexpr float kFadeOut = 0.05f;

ParticleStyle TipStyle(Color color) {
  return {.rate = 45,
          .life = {0.15f, 0.3f},
          .size = {0.1f, 0.2f},
          .endScale = 0.2f,
          .speed = {1.5f, 3.5f},
          .drag = 3,
          .colors = {color, kWhite},
          .fadeOut = 0.6f,
          .inWorldSpace = true};
}

void PlaySound(std::string_view key) {
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play(key);
}

}  // namespace

LaserBullet::LaserBullet(const BulletTemplate& recipe)
    : Bullet(recipe),
      _LineRenderer(picture_.AddChild("Beam").Add<Image>(recipe.sprite)),
      _HitParticle(node().AddChild("Tip")),
      _Collider(_Rigidbody) {
  Node& beam = _LineRenderer.node();
  beam.pivot = Anchor::Bottom;
  beam.size = {kBeamWidth, 0};
  _LineRenderer.mode = Image::Mode::Stretch;
  _LineRenderer.pictureScale = 1 / kSpriteUnitsPerWorldUnit;
  // A flare at the muzzle and one at the tip, in the beam's colour.
  picture_.AddChild("Muzzle").Add<SpriteRenderer>("bullet/laser_hit", recipe.glow).node().Scaled(0.6f);
  _HitParticle.Add<SpriteRenderer>("bullet/laser_hit", recipe.glow);
  _HitParticle.AddChild("Sparks").Add<ParticleEmitter>(TipStyle(recipe.glow));
}

void LaserBullet::Grow(float size) {
  _Size = size;
  _HitParticle.position = {0, _Size + kTipGap};
  _LineRenderer.node().size = {kBeamWidth, _Size + kTipGap};
  _Collider.length = _Size;
  _Collider.offset = {0, _Size * 0.5f + kTipGap};
}

void LaserBullet::InitializeBullet() {
  node().position = {};
  _LaserScale = _IsPlayer ? Param(0) : kEnemyScale;
  _StartTimer = _StartValue;
  _IsAttackAble = false;
  _AttackTimer = _DotTimeTerm;
  _DurationTimer = Life();
  Grow(0);
  _Collider.offset = {};  // on the holder itself until the beam starts to grow
}

Routine LaserBullet::BulletRoutine() {
  co_await NextFrame();  // the first step runs before the laser is set up
  while (_StartTimer > 0) {
    _StartTimer -= Time().delta;
    Grow(_LaserScale * std::clamp((_StartValue - _StartTimer) / _StartValue, 0.f, 1.f));
    if (_StartTimer <= 0) {
      if (!_IsPlayer) PlayLoopSound(_IsSpecial ? "laser_master_loop" : "laser_loop");
      PlaySound(_IsSpecial ? "laser_start" : "laser_start_lv0");
    }
    co_await NextFrame();
  }
  while (true) {
    const float dt = Time().delta;
    _DurationTimer -= dt;
    _AttackTimer -= dt;
    _IsAttackAble = false;
    if (_DurationTimer <= 0) break;
    if (_AttackTimer <= 0) {
      _IsAttackAble = true;
      _AttackTimer = _DotTimeTerm;
    }
    // The flag is read in the physics step, which comes before the next frame's routines.
    co_await NextFrame();
  }
  PlaySound("laser_end");
  FadeTo(_LineRenderer, 0, kFadeOut);
  CallLater(kFadeOut, [this] { Destroy(); });
}

void LaserBullet::AttackEnter(Collider& other) {
  if (IsAttackable(other)) Hit(other, false);
}

void LaserBullet::AttackStay(Collider& other) {
  if (_IsAttackAble && IsAttackable(other)) Hit(other, _IsPlayer);
}

void LaserBullet::Destroy() {
  StopLoopSound();
  _LineRenderer.color.a = 1;
  Bullet::Destroy();
}

}  // namespace pellido
