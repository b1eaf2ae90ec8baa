/*
 * Carries a projectile through one pooled life. Spawn takes it from the pool and places it,
 * SetBullet then fills in the shooter's values, and BulletRoutine moves it a physics step at a
 * time. Contacts arrive at OnTriggerEnter, which either lets an opposing shield remove the
 * projectile or passes the contact to AttackEnter to do damage. Lives that end here go through the
 * virtual Destroy, which returns the node with Despawn. What the constructor takes from the recipe
 * is built once and kept between lives.
 */
#include "battle/weapons/bullet.h"

#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/background_manager.h"
#include "battle/units/unit.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kShrinkTime = 0.25f;

// The sparks of a hit: a quick ring of flecks that fly apart and fade.
constexpr float kSparkLife = 0.3f;
constexpr int kSparkCount = 7;
const ParticleStyle& SparkStyle() {
  // The longest particle life equals kSparkLife, the delay after which Burst despawns the node, so
  // no fleck is cut short. Change the two together.
  static const ParticleStyle style{.burst = kSparkCount,
                                   .life = {0.15f, kSparkLife},
                                   .size = {0.08f, 0.16f},
                                   .endScale = 0.2f,
                                   .speed = {2.5f, 5},
                                   .drag = 4,
                                   .fadeOut = 0.6f,
                                   .inWorldSpace = true};
  return style;
}

class HitSparks : public Component {
 public:
  HitSparks() : emitter_(node().Add<ParticleEmitter>(SparkStyle())) { node().sortingOrder = WorldOrder::Effect; }

  void Burst(Color color) {
    emitter_.color = color;
    emitter_.Play();
    CallLater(kSparkLife, [this] { Despawn(node()); });
  }

 private:
  ParticleEmitter& emitter_;
};

}  // namespace

Bullet& BulletTemplate::Spawn(Node& parent, Vec2 position, float angle, float scale) const {
  Bullet& bullet = takeFromPool(*this, parent);
  Node& node = bullet.node();
  node.SetWorldPosition(position);
  node.SetWorldRotation(angle);
  const float parentScale = parent.WorldScale().x;
  // The local scale cancels the parent's: a wanted scale of 2 under a parent scaled 4 becomes 0.5.
  // A parent at scale 0 would divide by zero, so the value is then used as it is.
  node.scale = Vec2{1, 1} * (parentScale != 0 ? scale / parentScale : scale);
  return bullet;
}

Bullet::Bullet(const BulletTemplate& recipe)
    : _Rigidbody(node().Add<Collider>(recipe.radius)),
      _CollisionType(recipe.collisionType),
      ribbon_(recipe.ribbon.seconds > 0 ? &node().AddChild("Ribbon").Add<Trail>(
                                              recipe.ribbon.seconds, recipe.ribbon.width, recipe.ribbon.color)
                                        : nullptr),
      picture_(node().AddChild("Picture")),
      recipe_(recipe),
      spin_(recipe.spin) {
  _Rigidbody.isTrigger = true;
  _Rigidbody.enabled = recipe.radius > 0;
  // Of and VulnerableUnit find what a collider belongs to by casting this owner, so without it
  // shields could not recognise the projectile.
  _Rigidbody.owner = this;
  _Rigidbody.listener = this;
  _Rigidbody.layer = Layer::PlayerBullet;
  if (recipe.skin) {
    picture_.Add<BulletSkin>(*recipe.skin);
  } else {
    picture_.Add<SpriteRenderer>(recipe.sprite);
  }
  if (recipe.sparkSkin) {
    ParticleStyle shed{.rate = 18,
                       .life = {0.25f, 0.45f},
                       .size = {0.12f, 0.2f},
                       .endScale = 0.3f,
                       .speed = {0.2f, 0.6f},
                       .spin = {-180, 180},
                       .fadeOut = 0.5f,
                       .inWorldSpace = true};
    node().AddChild("Sparks").Add<BulletSkinParticle>(*recipe.sparkSkin, std::move(shed));
  }
  // OnTick does nothing but turn the picture, so a projectile without spin saves the call.
  SetTicking(spin_ != 0);
}

void Bullet::SetBullet(std::string_view weaponType, bool isPlayer, float speed, float attackMultiply,
                       float attackDuration, float dotMultiply, float dotTimeTerm, BulletParams param, bool isSpecial,
                       Unit* unit) {
  // Whatever the last life played is gone, and its id may already belong to another sound.
  loopSoundId_ = 0;
  _WeaponType = weaponType;
  _IsPlayer = isPlayer;
  _BulletSpeed = speed;
  _AttackMultiply = attackMultiply;
  _AttackDuration = attackDuration;
  _DotMultiply = dotMultiply;
  _DotTimeTerm = dotTimeTerm;
  _Param = std::move(param);
  _IsSpecial = isSpecial;
  _Unit = unit;
  _Rigidbody.layer = isPlayer ? Layer::PlayerBullet : Layer::EnemyBullet;
  // A projectile that others wipe out has to hear of them; the rest care only for the side they hurt.
  _Rigidbody.listensTo = TargetLayer() | (IsRemove() ? (isPlayer ? Layer::EnemyBullet : Layer::PlayerBullet) : 0);
  node().sortingOrder = isPlayer ? WorldOrder::PlayerBullet : WorldOrder::EnemyBullet;
  // Comes last, so that an override can read every field set above.
  InitializeBullet();
}

bool Bullet::IsAttackable(const Collider& other) const {
  return node().IsShown() && other.node().IsShown() && other.enabled && (other.layer & TargetLayer()) != 0;
}

Routine Bullet::BulletRoutine() {
  // The first step runs on showing, before the projectile is placed and set up.
  co_await PhysicsStep();
  while (true) {
    MoveForward(_BulletSpeed * kPhysicsStep);
    if (IsOutsideArena()) {
      Destroy();
      // Without this return the loop would go on moving a node that has already been despawned.
      co_return;
    }
    co_await PhysicsStep();
  }
}

// The projectile being wiped out decides this for itself. The shield sees the same contact, but it
// is not of type Remove, so it gets false and stays.
bool Bullet::IsCollisionRemove(const Collider& other) const {
  if (!IsRemove() || (other.layer & Layer::Bullet) == 0) return false;
  const Bullet* bullet = Of(other);
  return bullet && bullet->_CollisionType == eBulletCollisionType::Protect && bullet->_IsPlayer != _IsPlayer;
}

// A hit on a dead or invincible unit returns false, so the projectile is not spent and flies on.
void Bullet::AttackEnter(Collider& other) {
  if (IsAttackable(other) && Hit(other, false)) Destroy();
}

bool Bullet::Hit(Collider& other, bool isDot) {
  Unit* unit = VulnerableUnit(other);
  // Without a shooter there is nobody to credit, so no damage is dealt and no sparks appear.
  if (!unit || !_Unit) return false;
  unit->Hit(_WeaponType, *_Unit, isDot ? _DotMultiply : _AttackMultiply);
  HitSpark(node().WorldPosition());
  return true;
}

void Bullet::Destroy() { Despawn(node()); }

Bullet* Bullet::Of(const Collider& collider) { return dynamic_cast<Bullet*>(collider.owner); }

Unit* Bullet::VulnerableUnit(const Collider& collider) {
  Unit* unit = dynamic_cast<Unit*>(collider.owner);
  return unit && !unit->_IsDead && !unit->_IsInvi ? unit : nullptr;
}

// The shooter's overall factor stretches the weapon's duration: 2 with a factor of 1.5 gives 3.
float Bullet::Life() const { return _Unit ? _AttackDuration * _Unit->_OverallAttackDuration : _AttackDuration; }

Layers Bullet::TargetLayer() const { return _IsPlayer ? Layer::Enemy : Layer::Player; }

// The heading is the node's own up direction. Spin turns only the picture child, so it never bends
// the course.
void Bullet::MoveForward(float distance) {
  Node& self = node();
  self.SetWorldPosition(self.WorldPosition() + self.Up() * distance);
}

bool Bullet::IsOutsideArena() const { return BackgroundManager::IsBackgroundOverPosition(node().WorldPosition()); }

void Bullet::ShrinkAway() {
  // The projectile stays shown until the tween completes, so IsAttackable can still pass
  // meanwhile. The scale of 0 left behind is overwritten by the next Spawn.
  ScaleTo(node(), 0, kShrinkTime).Eased(Ease::InOutQuad).OnComplete([this] { Destroy(); });
}

void Bullet::HitSpark(Vec2 where) const {
  // With the other bursts, so that a weapon's holders hold only its projectiles.
  ObjectManager* objects = ObjectManager::FindInstance();
  Node* holder = objects ? &objects->_BurstParent : node().parent();
  if (!holder) return;
  HitSparks& sparks = engine::Spawn<HitSparks>(*holder, "HitSparks");
  sparks.node().SetWorldPosition(where);
  sparks.Burst(recipe_.glow);
}

void Bullet::PlayLoopSound(std::string_view key) {
  // Only one sound id is remembered, so an earlier loop must be stopped before its id is
  // overwritten.
  StopLoopSound();
  if (SoundManager* sounds = SoundManager::FindInstance()) loopSoundId_ = sounds->Play(key);
}

void Bullet::StopLoopSound() {
  if (loopSoundId_ == 0) return;
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Stop(loopSoundId_);
  loopSoundId_ = 0;
}

void Bullet::OnShown() {
  if (ribbon_) ribbon_->Clear();
  routine_ = Start(BulletRoutine());
}

void Bullet::OnTriggerEnter(Collider& other) {
  if (!node().IsShown() || !other.node().IsShown() || !other.enabled) return;
  // Removal is tested first, so a projectile stopped by a shield does not go on to attack.
  if (IsCollisionRemove(other)) {
    Destroy();
  } else {
    AttackEnter(other);
  }
}

void Bullet::OnTick() { picture_.rotation += spin_ * Time().delta; }

void PiercingBullet::AttackEnter(Collider& other) {
  // Ignoring Hit's result is what keeps the projectile alive after it deals damage.
  if (IsAttackable(other)) Hit(other, false);
}

}  // namespace pellido
