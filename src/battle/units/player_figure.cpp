/*
 * Builds the player's look out of child nodes: a skeleton with its effects in PlayerFigure, and a
 * fill with a number in HpBar. Poses run on two skeleton tracks, so a facing pose can loop
 * underneath while a hit, defeat or victory plays over it. The effect nodes are created once,
 * start hidden, and are afterwards only shown or hidden. HpBar rescales itself on its own tick,
 * while its fill and number change only when RefreshPlayerHp is called.
 */
#include "battle/units/player_figure.h"

#include "battle/layers.h"
#include "battle/run/camera_manager.h"

namespace pellido {
namespace {

constexpr std::string_view kSkeleton = "pellido";
constexpr float kFigureScale = 0.0045f;  // the skeleton is drawn in canvas units; this makes it 1.3 tall
constexpr float kHitFade = 0.2f;
constexpr int kPoseTrack = 0, kOverlayTrack = 1;
// The bar and its number keep one size and one place on screen whatever the zoom, centred under Pellido's feet.
constexpr float kHpBarPerZoom = 0.2f;
// Since the number sits 0.6 to the right of the bar's origin, it lands at x = 0, right under the
// player.
constexpr Vec2 kHpBarAt{-0.6f, -0.3f};  // its left end, at a scale of 1

// Adds a hidden sprite child and hands back its node, so the constructor can bind a reference
// member to it in one expression.
Node& Effect(Node& parent, std::string name, std::string_view picture, float scale, int order) {
  Node& effect = parent.AddChild(std::move(name));
  effect.Add<SpriteRenderer>(picture);
  effect.scale = {scale, scale};
  effect.sortingOrder = order;
  return effect.Hide();
}

}  // namespace

// The members are references, so each node has to be made in the initialiser list; they are built
// in the order the class declares them.
PlayerFigure::PlayerFigure()
    : _StartEffect(Effect(node(), "StartEffect", "battle/start_ring", 0.55f, WorldOrder::Aura)),
      _Skeleton(node().AddChild("Skeleton").Add<Skeleton>(kSkeleton, kFigureScale)),
      _StartParticle(Effect(node(), "StartParticle", "battle/sparkle", 0.6f, WorldOrder::Effect)),
      _ShieldApplyEffect(Effect(node(), "ShieldApply", "battle/shield", 0.7f, WorldOrder::Effect)),
      _ShieldUsedEffect(Effect(node(), "ShieldUsed", "battle/shield_break", 0.7f, WorldOrder::Effect)),
      glow_(Effect(node(), "Glow", "battle/glow", 0.65f, WorldOrder::Aura)) {
  _Skeleton.node().sortingOrder = WorldOrder::Player;
  _StartParticle.position = {0, 1.45f};
  // The bubble and the glow wrap the body; the ring lies on the floor.
  constexpr Vec2 kBodyCentre{0, 0.6f};
  _ShieldApplyEffect.position = _ShieldUsedEffect.position = glow_.position = kBodyCentre;
}

// The names are numbered in enum order from Idle to Up. A value outside the enum gives an empty
// name.
std::string_view PlayerFigure::AnimationName(eAnimation animation) {
  switch (animation) {
    case eAnimation::Idle: return "Pellido_Idle_00";
    case eAnimation::Right: return "Pellido_Idle_01";
    case eAnimation::RightUp: return "Pellido_Idle_02";
    case eAnimation::LeftUp: return "Pellido_Idle_03";
    case eAnimation::Left: return "Pellido_Idle_04";
    case eAnimation::Up: return "Pellido_Idle_05";
    case eAnimation::Hit: return "Pellido_Damage";
    case eAnimation::Defeat: return "Pellido_Defeat";
    case eAnimation::Victory: return "Pellido_Victory";
  }
  return {};
}

void PlayerFigure::Dress(std::string_view skin) {
  _Skeleton.ClearTracks();  // back to the set-up pose, so that nothing of the last run's poses lingers
  // A skin the skeleton lacks is skipped, and the one worn before stays on.
  if (_Skeleton.HasSkin(skin)) _Skeleton.SetSkin(skin);
}

void PlayerFigure::SetAnimation(eAnimation animation) {
  const std::string_view name = AnimationName(animation);
  // Compared first because callers may ask for the same pose again and again; replaying it each
  // time would keep throwing the loop back to its start.
  if (_Skeleton.Current(kPoseTrack) != name) _Skeleton.Play(kPoseTrack, name, true);
}

// Picks the pose from the signs of the step alone, not its length: (-1, 1) gives RightUp and (-1,
// -1) gives Right. A step straight down or of zero matches no branch, so the last pose stays.
void PlayerFigure::Face(Vec2 step) {
  if (step.x < 0) {
    SetAnimation(step.y > 0 ? eAnimation::RightUp : eAnimation::Right);
  } else if (step.x > 0) {
    SetAnimation(step.y > 0 ? eAnimation::LeftUp : eAnimation::Left);
  } else if (step.y > 0) {
    SetAnimation(eAnimation::Up);
  }
}

void PlayerFigure::PlayAnimation(eAnimation animation, bool isLoop) {
  // Unlike SetAnimation this plays without a comparison, so a second hit starts the hit animation
  // over.
  _Skeleton.Play(kOverlayTrack, AnimationName(animation), isLoop);
}

void PlayerFigure::FadeOutHit() {
  // Clears the overlay only while it is the hit, so a defeat or victory that has since taken the
  // track is not cut off.
  if (_Skeleton.Current(kOverlayTrack) == AnimationName(eAnimation::Hit)) _Skeleton.ClearTrack(kOverlayTrack, kHitFade);
}

void PlayerFigure::SetBrightness(float brightness) { _Skeleton.color = {brightness, brightness, brightness, 1}; }

void PlayerFigure::SetGlow(bool isOn) { glow_.SetShown(isOn); }

void PlayerFigure::ReplayStartEffect() {
  _StartParticle.Hide();
  // Hidden first so that Show starts from a hidden node even when the ring is still up from last
  // time.
  _StartEffect.Hide();
  _StartEffect.Show();
}

// Each of the three shield methods sets both nodes, so the whole bubble and the broken one are
// never left on together, whatever was shown before.
void PlayerFigure::ShowShield() {
  _ShieldApplyEffect.Show();
  _ShieldUsedEffect.Hide();
}

void PlayerFigure::BreakShield() {
  _ShieldApplyEffect.Hide();
  _ShieldUsedEffect.Show();
}

void PlayerFigure::HideShield() {
  _ShieldApplyEffect.Hide();
  _ShieldUsedEffect.Hide();
}

HpBar::HpBar()
    : _PlayerHpBar(node().AddChild("Fill", {0.04f, 0}).Add<SpriteRenderer>("battle/hp_bar_fill")),
      _PlayerHpText(
          node().AddChild("Hp", {0.6f, 0.27f}).Add<Text>(TextStyle{.size = 20, .bold = true, .outline = 0.15f})) {
  node().Add<SpriteRenderer>("battle/hp_bar_back");
  node().position = kHpBarAt;
  node().sortingOrder = WorldOrder::HpBar;
  _PlayerHpBar.node().scale = {1, 1};
  _PlayerHpText.node().scale = {0.01f, 0.01f};
  SetTicking(true);
}

// Every frame, as a story or a tutorial may zoom the camera while the run's own update stands still.
void HpBar::OnTick() {
  const CameraManager* camera = CameraManager::FindInstance();
  if (!camera) return;
  // The factor 0.2 makes the scale 1 at an orthographic size of 5. At 10 it is 2 and the bar sits
  // at (-1.2, -0.6): twice as large in the world, hence the same on screen.
  const float scale = camera->_CameraOrthographic() * kHpBarPerZoom;
  node().scale = {scale, scale};
  node().position = kHpBarAt * scale;
}

void HpBar::RefreshPlayerHp(float maxHp, float nowHp) {
  // 30 of 120 hit points gives a fill of 0.25. A maximum of 0, as before the stats are worked out,
  // gives an empty bar instead of a division by zero.
  _PlayerHpBar.node().scale = {maxHp > 0 ? nowHp / maxHp : 0, 1};
  _PlayerHpText.SetText(std::to_string(RoundToInt(nowHp)));
}

}  // namespace pellido
