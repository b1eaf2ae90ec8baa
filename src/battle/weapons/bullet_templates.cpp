// The player's projectiles. The enemies' are defined beside their kinds, in enemy_bullets.cpp.
#include "battle/weapons/bullet_templates.h"

#include "battle/weapons/bullets/arrow_bullet.h"
#include "battle/weapons/bullets/bandage_bullet.h"
#include "battle/weapons/bullets/bomb_bullet.h"
#include "battle/weapons/bullets/knockback_bullet.h"
#include "battle/weapons/bullets/laser_bullet.h"
#include "battle/weapons/bullets/medicine_bullet.h"
#include "battle/weapons/bullets/ring_bullet.h"
#include "battle/weapons/bullets/scissor_bullets.h"
#include "battle/weapons/bullets/splitting_bullet.h"
#include "battle/weapons/bullets/syringe_bullet.h"

namespace pellido::BulletTemplates {
namespace {

// One colour serves a template twice: translucent in the ribbon and opaque in the glow, so that
// streak and hit burst match. Changing a constant therefore recolours both, in each template that
// uses it; violet alone runs through most of the special forms.
constexpr Color kMint = Color::Hex(0x3DD6B0), kSky = Color::Hex(0x4DA8FF), kViolet = Color::Hex(0x9B6BFF);
// Shared by the normal ring orbs and the shock pulses.
constexpr Color kIce = Color::Hex(0xBFF3FF);
// Lemon and rose each serve two weapons: lemon the special scissors and the normal bomb, rose the
// special aura and the special bomb.
constexpr Color kSteel = Color::Hex(0xD8E2F0), kRose = Color::Hex(0xFF7EB6), kLemon = Color::Hex(0xFFE066);
constexpr Color kLeaf = Color::Hex(0x7BE07B), kCream = Color::Hex(0xFFF4D6);

}  // namespace

// A capsule that leaves a short mint streak; the special one is bigger and its streak violet.
const BulletTemplate Pill{.name = "Pill",
                          .takeFromPool = Bullet::TakeFromPool<Bullet>,
                          .radius = 0.2f,
                          .skin = eBulletSkin::Bullet,
                          .ribbon = {.seconds = 0.12f, .width = 0.22f, .color = kMint.WithAlpha(0.7f)},
                          .glow = kMint};
// Built from the base class itself, so it flies straight and is spent on its first hit. The
// ribbon's length follows from speed: at 10 units a second, 0.16 seconds leave a streak of about
// 1.6 units. The collision type stays None, so opposing shields do not remove it.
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
// Since a skin is given, the constructor never looks at the sprite, which is left empty. The
// sparks are emitted at 18 a second and live up to 0.45 seconds, so about eight trail behind at
// once. They hang from the projectile and not from the picture, so the spin of 300, a full turn in
// 1.2 seconds, does not swing their emitter round.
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
// Protect acts through the other side: an enemy shot of type Remove finds this type in
// IsCollisionRemove and destroys itself, while the orb is left untouched. The negative spin turns
// the picture the opposite way to a positive one, here once every two seconds. Unlike most special
// forms this one has a class of its own, so a change to RingBullet may not be enough for both.
const BulletTemplate SpecialRing{.name = "SpecialRing",
                                 .takeFromPool = Bullet::TakeFromPool<SpecialRingBullet>,
                                 .radius = 0.38f,
                                 .collisionType = eBulletCollisionType::Protect,
                                 .sprite = "bullet/special_ring",
                                 .spin = -180,
                                 .glow = kViolet};

// Spinning scissors that snip through every germ in their way; the special pair is gilded. The screen-crossing cut
// is one huge blade with a long silver wake.
const BulletTemplate Scissor{.name = "Scissor",
                             .takeFromPool = Bullet::TakeFromPool<MedicalScissorBullet>,
                             .radius = 0.3f,
                             .skin = eBulletSkin::MedicalScissor,
                             .spin = 720,
                             .ribbon = {.seconds = 0.12f, .width = 0.3f, .color = kSteel.WithAlpha(0.6f)},
                             .glow = kSteel};
// Shares its class with the normal pair, so the recipe changes only size and looks; damage, speed
// and duration come from the weapon through SetBullet. A spin of 900 makes 2.5 turns a second
// against 2 for the normal pair.
const BulletTemplate SpecialScissor{.name = "SpecialScissor",
                                    .takeFromPool = Bullet::TakeFromPool<MedicalScissorBullet>,
                                    .radius = 0.38f,
                                    .skin = eBulletSkin::SpecialMedicalScissor,
                                    .spin = 900,
                                    .ribbon = {.seconds = 0.16f, .width = 0.4f, .color = kLemon.WithAlpha(0.6f)},
                                    .glow = kLemon};
const BulletTemplate AllKillScissor{.name = "AllKillScissor",
                                    .takeFromPool = Bullet::TakeFromPool<AllKillMedicalScissorBullet>,
                                    .radius = 0.9f,
                                    .skin = eBulletSkin::MedicalScissor_Large,
                                    .ribbon = {.seconds = 0.5f, .width = 1.4f, .color = kWhite.WithAlpha(0.55f)},
                                    .glow = kWhite};

// Beams from the character: a mint one, and a broader violet one for the special form.
const BulletTemplate Laser{.name = "Laser",
                           .takeFromPool = Bullet::TakeFromPool<LaserBullet>,
                           .radius = 0.22f,
                           .sprite = "bullet/laser",
                           .glow = kMint};
// No ribbon is given, so the constructor creates no trail and ribbon_ is null; code in the kind
// must allow for that. The collider spans 0.6 at scale 1, against 0.44 for the normal beam.
const BulletTemplate SpecialLaser{.name = "SpecialLaser",
                                  .takeFromPool = Bullet::TakeFromPool<LaserBullet>,
                                  .radius = 0.3f,
                                  .sprite = "bullet/special_laser",
                                  .glow = kViolet};

// Syringe strikes: the sprite is the needle that drops into the marked square.
const BulletTemplate Syringe{
    .name = "Syringe", .takeFromPool = Bullet::TakeFromPool<SyringeBullet>, .sprite = "bullet/syringe", .glow = kSky};
// The radius is left at 0, so the constructor switches the collider off and the contact handlers
// of the base have nothing to react to. Damage is therefore up to SyringeBullet. A radius added
// here would turn on ordinary contact hits as well.
const BulletTemplate SpecialSyringe{.name = "SpecialSyringe",
                                    .takeFromPool = Bullet::TakeFromPool<SyringeBullet>,
                                    .sprite = "bullet/special_syringe",
                                    .glow = kViolet};

// The aura round the character, turning slowly; it is a shield too, wiping out the shots that enter it.
const BulletTemplate Medicine{.name = "Medicine",
                              .takeFromPool = Bullet::TakeFromPool<MedicineBullet>,
                              .radius = 0.95f,
                              .collisionType = eBulletCollisionType::Protect,
                              .sprite = "bullet/medicine",
                              .spin = 25,
                              .glow = kLeaf};
// Has the same reach as the normal aura but a class of its own, so behaviour is changed there and
// size here, in both recipes if they are to stay equal. The spin of 40 takes nine seconds a turn
// and moves only the picture; the round collider is unaffected.
const BulletTemplate SpecialMedicine{.name = "SpecialMedicine",
                                     .takeFromPool = Bullet::TakeFromPool<SpecialMedicineBullet>,
                                     .radius = 0.95f,
                                     .collisionType = eBulletCollisionType::Protect,
                                     .sprite = "bullet/special_medicine",
                                     .spin = 40,
                                     .glow = kRose};

// Tumbling bombs with a fuse of sparks.
const BulletTemplate Bomb{.name = "Bomb",
                          .takeFromPool = Bullet::TakeFromPool<BombBullet>,
                          .radius = 0.3f,
                          .sprite = "bullet/bomb",
                          .spin = 200,
                          .ribbon = {.seconds = 0.2f, .width = 0.18f, .color = kLemon.WithAlpha(0.7f)},
                          .glow = kLemon};
// The same class as the normal bomb, with a collider 0.72 across instead of 0.6. The spin of 260
// tumbles the picture alone, so the ribbon, which hangs from the projectile's own node, trails
// along the path without being swung about.
const BulletTemplate SpecialBomb{.name = "SpecialBomb",
                                 .takeFromPool = Bullet::TakeFromPool<BombBullet>,
                                 .radius = 0.36f,
                                 .sprite = "bullet/special_bomb",
                                 .spin = 260,
                                 .ribbon = {.seconds = 0.25f, .width = 0.24f, .color = kRose.WithAlpha(0.7f)},
                                 .glow = kRose};

// Arrows with a long streak, which shows the bounce off the view's edge.
const BulletTemplate Arrow{.name = "Arrow",
                           .takeFromPool = Bullet::TakeFromPool<ArrowBullet>,
                           .radius = 0.18f,
                           .sprite = "bullet/arrow",
                           .ribbon = {.seconds = 0.3f, .width = 0.16f, .color = kSky.WithAlpha(0.6f)},
                           .glow = kSky};
// Spin is left at 0 on purpose of the shape: the picture then turns only with the projectile, so
// the arrow keeps pointing along its heading. At 10 units a second the ribbon of 0.4 seconds is
// about 4 units long, against 3 for the normal arrow.
const BulletTemplate SpecialArrow{.name = "SpecialArrow",
                                  .takeFromPool = Bullet::TakeFromPool<ArrowBullet>,
                                  .radius = 0.24f,
                                  .sprite = "bullet/special_arrow",
                                  .ribbon = {.seconds = 0.4f, .width = 0.24f, .color = kViolet.WithAlpha(0.6f)},
                                  .glow = kViolet};

// The satellite cells bud daughter cells that stay where they split off; the special mother cell lays bandages
// crosswise under itself.
const BulletTemplate DaughterCell{.name = "DaughterCell",
                                  .takeFromPool = Bullet::TakeFromPool<SplittingBullet>,
                                  .radius = 0.42f,
                                  .sprite = "bullet/daughter_cell",
                                  .spin = 40,
                                  .glow = kMint};
// Paired with DaughterCell as the special form of one weapon, yet built from a different class, so
// the two share only their radius of 0.42. It has neither spin nor ribbon: the picture does not
// turn by itself, and ribbon_ is null.
const BulletTemplate Bandage{.name = "Bandage",
                             .takeFromPool = Bullet::TakeFromPool<BandageBullet>,
                             .radius = 0.42f,
                             .sprite = "bullet/bandage",
                             .glow = kCream};

// Rings of pulses that push germs away, and the stents that the absorption sends out.
const BulletTemplate Shock{.name = "Shock",
                           .takeFromPool = Bullet::TakeFromPool<StentBullet>,
                           .radius = 0.3f,
                           .sprite = "bullet/shock",
                           .ribbon = {.seconds = 0.15f, .width = 0.3f, .color = kIce.WithAlpha(0.5f)},
                           .glow = kIce};
// Uses the same class as Shock, so a change to StentBullet alters both the wave and the
// absorption. What differs is set here: a smaller collider, a greener streak and a picture that
// turns once a second. The armoury lists each of the two as both the normal and the special
// template of its weapon. The absorption spawns this one through ObjectManager and arms it with a
// multiplier that already includes the character's bonus.
const BulletTemplate Stent{.name = "Stent",
                           .takeFromPool = Bullet::TakeFromPool<StentBullet>,
                           .radius = 0.24f,
                           .sprite = "bullet/stent",
                           .spin = 360,
                           .ribbon = {.seconds = 0.14f, .width = 0.22f, .color = kLeaf.WithAlpha(0.6f)},
                           .glow = kLeaf};

}  // namespace pellido::BulletTemplates
