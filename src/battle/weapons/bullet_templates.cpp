// The player's projectiles. The enemies' are defined beside their kinds, in enemy_bullets.cpp.
#include "battle/weapons/bullet_templates.h"

#include "battle/weapons/bullets/knockback_bullet.h"
#include "battle/weapons/bullets/ring_bullet.h"

namespace pellido::BulletTemplates {
namespace {

constexpr Color kMint = Color::Hex(0x3DD6B0), kSky = Color::Hex(0x4DA8FF), kViolet = Color::Hex(0x9B6BFF);
constexpr Color kIce = Color::Hex(0xBFF3FF);

}  // namespace

// A capsule that leaves a short mint streak; the special one is bigger and its streak violet.
const BulletTemplate Pill{.name = "Pill",
                          .takeFromPool = Bullet::TakeFromPool<Bullet>,
                          .radius = 0.2f,
                          .skin = eBulletSkin::Bullet,
                          .ribbon = {.seconds = 0.12f, .width = 0.22f, .color = kMint.WithAlpha(0.7f)},
                          .glow = kMint};
const BulletTemplate SpecialPill{.name = "SpecialPill",
                                 .takeFromPool = Bullet::TakeFromPool<Bullet>,
                                 .radius = 0.28f,
                                 .skin = eBulletSkin::SpecialBullet,
                                 .ribbon = {.seconds = 0.16f, .width = 0.32f, .color = kViolet.WithAlpha(0.7f)},
                                 .glow = kViolet};

// A tumbling chest piece that sheds sound rings as it flies.
const BulletTemplate Stethoscope{.name = "Stethoscope",
                                 .takeFromPool = Bullet::TakeFromPool<StethoscopeBullet>,
                                 .radius = 0.26f,
                                 .skin = eBulletSkin::Stethoscope,
                                 .sparkSkin = eBulletSkin::Stethoscope_Particle,
                                 .spin = 240,
                                 .ribbon = {.seconds = 0.1f, .width = 0.3f, .color = kSky.WithAlpha(0.5f)},
                                 .glow = kSky};
const BulletTemplate SpecialStethoscope{.name = "SpecialStethoscope",
                                        .takeFromPool = Bullet::TakeFromPool<StethoscopeBullet>,
                                        .radius = 0.34f,
                                        .skin = eBulletSkin::SpecialStethoscope,
                                        .sparkSkin = eBulletSkin::SpecialStethoscope_Particle,
                                        .spin = 300,
                                        .ribbon = {.seconds = 0.14f, .width = 0.4f, .color = kViolet.WithAlpha(0.5f)},
                                        .glow = kViolet};

// Orbs on the rings, which also shield the character from the shots that they meet; the special orbs are larger,
// brighter and never fade.
const BulletTemplate Ring{.name = "Ring",
                          .takeFromPool = Bullet::TakeFromPool<RingBullet>,
                          .radius = 0.3f,
                          .collisionType = eBulletCollisionType::Protect,
                          .sprite = "bullet/ring",
                          .spin = -120,
                          .glow = kIce};
const BulletTemplate SpecialRing{.name = "SpecialRing",
                                 .takeFromPool = Bullet::TakeFromPool<SpecialRingBullet>,
                                 .radius = 0.38f,
                                 .collisionType = eBulletCollisionType::Protect,
                                 .sprite = "bullet/special_ring",
                                 .spin = -180,
                                 .glow = kViolet};

}  // namespace pellido::BulletTemplates
