/*
 * Fires the weapons that act on ground around the character. A FireRoutine runs one volley as a
 * coroutine: it spawns projectiles from a template and waits before it ends. The wave and the
 * absorption take their headings from RingAngles, while the syringe scatters its strikes at
 * random. The absorption also keeps one lasting child node for its disc, which it hides and shows
 * again to replay the animation.
 */
#include "battle/weapons/area_weapons.h"

#include "battle/field/object_manager.h"
#include "battle/layers.h"
#include "battle/run/camera_manager.h"
#include "battle/units/player.h"

namespace pellido {
namespace {

constexpr int kFullTurn = 360;
constexpr float kAbsorbWait = 0.5f;

// A bright disc that swells over the cleared ground and fades.
class AbsorptionEffect : public Component {
 public:
  AbsorptionEffect() : picture_(node().Add<SpriteRenderer>("bullet/absorption_field")) {
    node().sortingOrder = WorldOrder::Effect;
  }

  float radius = 1;

 private:
  void OnShown() override {
    KillTweens(node());
    KillTweens(picture_);
    // The picture is 1.28 units across at scale 1.
    const float full = 2 * radius / 1.28f;
    // With radius 2, full is 4 / 1.28 = 3.125, so the disc grows from 0.3125 to 3.125.
    node().scale = Vec2{0.1f, 0.1f} * full;
    picture_.color = kWhite.WithAlpha(0.9f);
    ScaleTo(node(), Vec2{1, 1} * full, 0.35f).Eased(Ease::OutQuad);
    // The fade ends after 0.2 + 0.8 = 1 second, just as FireRoutine's two half-second waits run
    // out and it hides the disc.
    FadeTo(picture_, 0.35f, 0.8f).Delayed(0.2f);
  }

  SpriteRenderer& picture_;
};

}  // namespace

std::vector<float> RingAngles(int count) {
  std::vector<float> angles;
  if (count < 1 || count > kFullTurn) return angles;
  // For 7 the step is 51, and the headings 0, 51, ... 357 make eight shots.
  const int step = kFullTurn / count;
  for (int angle = 0; angle < kFullTurn; angle += step) angles.push_back(static_cast<float>(angle));
  return angles;
}

void PlayerWeaponSyringe::Strikes(const BulletTemplate& recipe) {
  const CameraManager& camera = CameraManager::getInstance();
  const float width = camera._Width(), height = camera._Height();
  for (int i = 0; i < _BulletCount; ++i) {
    const Vec2 offset{Rng().Range(-width / 2, width / 2), Rng().Range(-height / 2, height / 2)};
    CreateBullet(recipe, _Player.Position() + offset, 0);
  }
}

Routine PlayerWeaponSyringe::FireRoutine() {
  Strikes(_BulletTemplate);
  co_await NextFrame();
}

Routine PlayerWeaponSyringe::SpecialFireRoutine() {
  Strikes(_SpecialTemplate);
  co_await NextFrame();
}

Routine PlayerWeaponWave::FireRoutine() {
  for (float angle : RingAngles(_BulletCount)) CreateBullet(_BulletTemplate, Position(), angle);
  PlaySound("knockback_bullet_lv1");
  co_await NextFrame();
}

PlayerWeaponAbsorption::PlayerWeaponAbsorption(Player& player, const BulletTemplate& normal,
                                               const BulletTemplate& special)
    : PlayerWeapon(player, normal, special), _AbsorptionEffect(node().AddChild("AbsorptionEffect")) {
  _AbsorptionEffect.Add<AbsorptionEffect>();
  _AbsorptionEffect.Hide();
}

Routine PlayerWeaponAbsorption::FireRoutine() {
  const float radius = Param(0);
  // The radius must be set before Show, because OnShown sizes the disc from it.
  _AbsorptionEffect.Get<AbsorptionEffect>()->radius = radius;
  _AbsorptionEffect.Hide();
  _AbsorptionEffect.Show();
  for (Collider* collider : Physics().OverlapCircle(Position(), radius, Layer::Bullet)) {
    Bullet* bullet = Bullet::Of(*collider);
    if (bullet && !bullet->_IsPlayer && bullet->IsRemove() && bullet->node().IsShown()) bullet->Destroy();
  }
  co_await Seconds(kAbsorbWait);
  // Read after the wait, so a bonus gained during it counts; the ring likewise starts from the
  // position held now.
  const float multiply = _AttackMultiply + _Player.GetWeaponParam(_WeaponType, Player::eParam::AttackMultiply);
  for (float angle : RingAngles(_BulletCount)) {
    Arm(ObjectManager::getInstance().CreateBullet(_BulletTemplate, Position(), angle, BulletScale()), BulletSpeed(),
        multiply);
  }
  co_await Seconds(kAbsorbWait);
  _AbsorptionEffect.Hide();
}

}  // namespace pellido
