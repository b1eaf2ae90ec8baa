/*
 * Plays a strike as one timed sequence: mark the square, drop the needles, wait, then hurt what
 * stands inside. The needles are only pictures; the damage comes from a single box query after the
 * last one. With five needles it falls 5 x 0.1 + 0.2 = 0.7 seconds after the square appears.
 */
#include "battle/weapons/bullets/syringe_bullet.h"

#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kNeedleScale = 0.25f;
constexpr float kNeedleGap = 0.1f, kJabDelay = 0.2f, kLinger = 0.5f;
constexpr float kDropHeight = 1.2f;
constexpr float kAreaPicture = 1.28f;  // units across at scale 1
constexpr float kNeedlePicture = 3;

// One needle: it drops into place and stays until its strike is over.
class Needle : public Component {
 public:
  // The picture is drawn larger than the needle's own scale, so that a needle reads at a glance.
  Needle() : picture_(node().AddChild("Picture").Add<SpriteRenderer>()) { picture_.node().Scaled(kNeedlePicture); }

  // Starts the needle 1.2 above its spot, in its parent's space, and lets it speed up as it falls.
  // The fall takes kNeedleGap, the same time the routine waits before the next needle, so one
  // lands as the next sets out.
  void Drop(std::string_view sprite, Vec2 at) {
    picture_.SetSprite(sprite);
    picture_.color = kWhite;
    node().scale = Vec2{1, 1} * kNeedleScale;
    node().position = at + Vec2{0, kDropHeight};
    MoveTo(node(), at, kNeedleGap).Eased(Ease::InQuad);
  }

 private:
  SpriteRenderer& picture_;
};

}  // namespace

SyringeBullet::SyringeBullet(const BulletTemplate& recipe)
    : Bullet(recipe),
      _NeedleTemplate(recipe.sprite),
      _BulletParent(node().AddChild("Needles")),
      _CollisionArea(node().AddChild("Area")) {
  _CollisionArea.Add<SpriteRenderer>("bullet/syringe_area");
  _CollisionArea.SetSiblingIndex(0);
  picture_.Hide();  // the syringe itself is only its needles
}

Routine SyringeBullet::BulletRoutine() {
  // Clears needles still held from an earlier strike before new ones are dropped.
  for (Node* child : _BulletParent.Children()) Despawn(*child);
  co_await PhysicsStep();
  co_await PhysicsStep();  // now set up
  const float range = Param(0);
  const int targets = static_cast<int>(Param(1));
  const int needles = static_cast<int>(Param(2));
  const float scale = node().WorldScale().x;
  // Divides by the node's own scale so the square measures P0 in the world. A range of 4 under
  // scale 2 gives 2 / 1.28 = 1.5625, which the node doubles back to 4 units.
  _CollisionArea.scale = Vec2{1, 1} * ((scale != 0 ? range / scale : range) / kAreaPicture);
  _CollisionArea.Get<SpriteRenderer>()->color = kWhite.WithAlpha(0.4f);
  // The square reaches full strength as the last needle lands. The lower limit of 1 keeps the fade
  // from having no length when there are no needles.
  FadeTo(*_CollisionArea.Get<SpriteRenderer>(), 1, kNeedleGap * static_cast<float>(std::max(needles, 1)));
  for (int i = 0; i < needles; ++i) {
    const Vec2 offset{Rng().Range(-range / 2, range / 2), Rng().Range(-range / 2, range / 2)};
    Needle& needle = engine::Spawn<Needle>(_BulletParent, "Needle");
    // The offset is drawn in world units, up to half the range each way, and then converted to the
    // scaled parent's space.
    needle.Drop(_NeedleTemplate, offset / (scale != 0 ? scale : 1));
    co_await Seconds(kNeedleGap);
    if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("needle");
  }
  co_await Seconds(kJabDelay);
  int hits = 0;
  for (Collider* collider : Physics().OverlapBox(node().WorldPosition(), Vec2{range, range}, TargetLayer())) {
    // Tested before the hit, so a P1 of 0 hurts nothing. Only hits that succeed are counted, so a
    // failed one leaves its place to the next collider.
    if (hits >= targets) break;
    if (!IsAttackable(*collider)) continue;
    if (Hit(*collider, false)) ++hits;
  }
  FadeTo(*_CollisionArea.Get<SpriteRenderer>(), 0, kLinger);
  co_await Seconds(kLinger);
  Destroy();
}

}  // namespace pellido
