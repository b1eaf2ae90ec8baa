#include "battle/field/ui_damage_hit.h"

#include "foundation/ui/theme.h"

namespace pellido {
namespace {

// Canvas units on a world node: a hundredth each, enlarged so that a size of 30 stands about half a unit tall.
constexpr float kWorldScale = 0.016f;
constexpr float kRise = 0.5f, kRiseSeconds = 0.75f;
constexpr float kFadeDelay = 0.4f, kFadeSeconds = 0.35f;
// Each number pops out of the hit before it rises.
constexpr float kPopFrom = 0.55f, kPopSeconds = 0.15f;
constexpr TextStyle kStyle{.bold = true, .outline = 0.12f, .outlineColor = Palette::Ink};

}  // namespace

UIDamageHit::UIDamageHit() : _DamageHitText(node().Add<Text>(kStyle)) { node().scale = {kWorldScale, kWorldScale}; }

void UIDamageHit::SetDamageHit(Vec2 position, const std::string& msg, int size) {
  node().Show();
  _DamageHitText.style.size = static_cast<float>(size);
  _DamageHitText.color = kWhite;
  _DamageHitText.SetText(msg);
  node().alpha = 1;
  node().SetWorldPosition(position);
  node().Scaled(kWorldScale * kPopFrom);
  ScaleTo(node(), kWorldScale, kPopSeconds).Eased(Ease::OutBack);
  FadeTo(node(), 0, kFadeSeconds).Delayed(kFadeDelay);
  MoveBy(node(), {0, kRise}, kRiseSeconds).OnComplete([this] { Destroy(); });
}

}  // namespace pellido
