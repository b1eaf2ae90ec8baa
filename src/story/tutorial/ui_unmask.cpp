/*
 * Dims the screen around one hole and closes a ring in on it, with an idle finger as a hint. Two
 * nodes can serve as the hole: one placed by explicit position and size, the other fitted to a
 * target node and refitted on every tick while that target is shown. Setting either one hides the
 * other, lends its sprite and border scale to the dim, and starts the ring, whose end decides
 * whether the dim still blocks touches. SetUnmaskStatic drops the hole and the target and leaves a
 * plain blocking dim.
 */
#include "story/tutorial/ui_unmask.h"

#include "foundation/ui/theme.h"
#include "story/tutorial/ui_tap_finger.h"

namespace pellido {
namespace {

const Color kDim = Palette::Ink.WithAlpha(0.74f);

// Beyond these the idle finger would leave the screen on its usual side.
constexpr float kHintTurnX = 300, kHintTurnY = -560;
// How closely an image must cover a target to stand for its shape.
constexpr float kCoverTolerance = 2;

// Compares all four edges both ways, so despite the parameter names a small image well inside the
// target does not count. With the target's left edge at 100, an image starting at 101.5 passes and
// one starting at 103 fails.
bool Covers(const Rect& inner, const Rect& outer) {
  return std::abs(inner.min.x - outer.min.x) <= kCoverTolerance &&
         std::abs(inner.min.y - outer.min.y) <= kCoverTolerance &&
         std::abs(inner.max.x - outer.max.x) <= kCoverTolerance &&
         std::abs(inner.max.y - outer.max.y) <= kCoverTolerance;
}

}  // namespace

// The target's own image wins if it has a sprite; otherwise the first image found that matches its
// bounds stands for it. Null means no shape was found, and the caller falls back to a rounded one.
const Image* ShapeOf(const Node& target) {
  if (const Image* own = target.Get<Image>(); own && own->sprite) return own;
  const Rect whole = target.WorldRect();
  for (const Image* image : target.GetAll<Image>(false)) {
    if (image->sprite && Covers(image->node().WorldRect(), whole)) return image;
  }
  return nullptr;
}

UIUnmask::UIUnmask()
    : _ScreenImage(node().AddChild("Dim").Fill().Add<CutoutMask>(kDim)),
      _FitFade(node().AddChild("Ring", {}, {kRingDiameter, kRingDiameter})),
      _FitRect(node().AddChild("FitRect", {}, kFixedHoleSize)),
      _FitImage(_FitRect.Add<Image>(Shapes::Rounded)),
      _FitCustomRect(node().AddChild("FitCustomRect")),
      _FitCustomImage(_FitCustomRect.Add<Image>(Shapes::Rounded)),
      _TapHint(node().AddChild("TapHint").Add<UITapFinger>()) {
  // The holes only lend their shape to the dim.
  _FitImage.enabled = _FitCustomImage.enabled = false;
  _FitRect.blocksInput = _FitCustomRect.blocksInput = false;
  _FitRect.Hide();
  _FitCustomRect.Hide();
  _FitFade.Add<Image>("tutorial/focus_ring");
  _FitFade.blocksInput = false;
  // At zero scale the ring stays invisible until a hole is set.
  _FitFade.scale = {0, 0};
  _TapHint.node().Hide();
  SetTicking(true);
}

Touchable& UIUnmask::DimBlocker() const { return *_ScreenImage.node().Get<Touchable>(); }

// At most one of the two holes is shown at a time; PlaceHint relies on this to tell which is in
// use.
void UIUnmask::ShowHole(Node& hole) {
  Node& other = &hole == &_FitRect ? _FitCustomRect : _FitRect;
  other.Hide();
  hole.Show();
  _ScreenImage.hole = hole;
}

// Clearing the target stops OnTick from following an earlier one. The picture scale is the inverse
// of the multiplier: a multiplier of 2 with a scale of 3 gives 0.5 for the picture and 1.5 for the
// dim's border. A multiplier of zero or less counts as 1, which avoids the division.
void UIUnmask::SetUnmask(Vec2 position, float scale, float unitMultiplier, bool isInteractable) {
  ShowHole(_FitRect);
  fit_ = {};
  _FitRect.SetWorldPosition(position);
  _FitRect.size = kFixedHoleSize;
  _FitRect.scale = {scale, scale};
  _FitImage.pictureScale = unitMultiplier > 0 ? 1 / unitMultiplier : 1;
  _ScreenImage.sprite = _FitImage.sprite;
  // The corners grow with the hole, as they would on a scaled picture.
  _ScreenImage.borderScale = _FitImage.pictureScale * scale;
  FadeUnmask(position, kRingSeconds, isInteractable);
}

void UIUnmask::SetUnmask(Vec2 position, float width, float height, float unitMultiplier, bool isInteractable) {
  ShowHole(_FitRect);
  fit_ = {};
  _FitRect.SetWorldPosition(position);
  _FitRect.size = {width, height};
  _FitRect.scale = {1, 1};
  _FitImage.pictureScale = unitMultiplier > 0 ? 1 / unitMultiplier : 1;
  _ScreenImage.sprite = _FitImage.sprite;
  _ScreenImage.borderScale = _FitImage.pictureScale;
  FadeUnmask(position, kRingSeconds, isInteractable);
}

// The pivot is copied so that the same world position covers the same area. The size comes from
// the world rectangle, which already holds the target's scale, so the hole's own scale stays 1.
void UIUnmask::FitTo(const Node& fit) {
  _FitCustomRect.pivot = fit.pivot;
  _FitCustomRect.size = fit.WorldRect().Size();
  _FitCustomRect.scale = {1, 1};
  _FitCustomRect.SetWorldPosition(fit.WorldPosition());
}

// Keeps the hole on a target that moves or changes size. While the target is hidden the hole stays
// where it was. An unchanged rectangle returns early, leaving ring and hint alone.
void UIUnmask::OnTick() {
  const Node* fit = fit_.Get();
  if (!fit || !_FitCustomRect.IsShownSelf() || !fit->IsShown()) return;
  const Rect before = _FitCustomRect.WorldRect();
  FitTo(*fit);
  const Rect after = _FitCustomRect.WorldRect();
  if (after == before) return;
  _FitFade.SetWorldPosition(after.Centre());
  PlaceHint(false);
}

void UIUnmask::SetUnmaskCustom(Node& fit, bool isInteractable) {
  ShowHole(_FitCustomRect);
  fit_ = fit;
  FitTo(fit);
  const Image* shape = ShapeOf(fit);
  _FitCustomImage.sprite = shape ? shape->sprite : GetSprite(Shapes::Rounded);
  _FitCustomImage.pictureScale = shape ? shape->pictureScale : 1;
  _ScreenImage.sprite = _FitCustomImage.sprite;
  _ScreenImage.borderScale = _FitCustomImage.pictureScale;
  FadeUnmask(_FitCustomRect.WorldRect().Centre(), kRingSeconds, isInteractable);
}

void UIUnmask::SetUnmaskPosition(Vec2 position) {
  _FitFade.SetWorldPosition(position);
  _FitRect.SetWorldPosition(position);
  PlaceHint(false);
}

// The target is kept, so the next tick fits the hole to it again if it is shown; a position passed
// here lasts only if it matches the target's own.
void UIUnmask::SetUnmaskCustomPosition(Vec2 position) {
  _FitFade.SetWorldPosition(position);
  _FitCustomRect.SetWorldPosition(position);
  PlaceHint(false);
}

void UIUnmask::SetUnmaskStatic() {
  // The old ring is killed before the blocker goes on, so that its completion cannot switch the
  // blocker off later.
  ring_.Kill();
  DimBlocker().enabled = true;
  _FitFade.scale = {kRingStartScale, kRingStartScale};
  _FitFade.SetWorldPosition({});
  _FitRect.Hide();
  _FitCustomRect.Hide();
  _ScreenImage.hole = {};
  fit_ = {};
  _TapHint.node().Hide();
}

void UIUnmask::FadeUnmask(Vec2 position, float duration, bool isInteractable) {
  ring_.Kill();
  // Nothing outside the hole can be tapped while the ring closes in.
  DimBlocker().enabled = true;
  _FitFade.scale = {kRingStartScale, kRingStartScale};
  _FitFade.SetWorldPosition(position);
  // The ring shrinks to nothing, and only then does the caller's choice about touches take effect.
  ring_ = ScaleTo(_FitFade, 0, duration).OnComplete([this, isInteractable] { SetInteractable(isInteractable); });
  PlaceHint(true);
}

// True switches the dim's blocker off altogether, so touches outside the hole are no longer
// stopped either.
void UIUnmask::SetInteractable(bool isInteractable) { DimBlocker().enabled = !isInteractable; }

// Allowing the hint does not show it at once; it appears with the next placement.
void UIUnmask::AllowTapHint(bool isAllowed) {
  isTapHintAllowed_ = isAllowed;
  if (!isAllowed) _TapHint.node().Hide();
}

// The idle finger points at the hole's centre, and starts its wait again with each new target.
void UIUnmask::PlaceHint(bool isNewTarget) {
  // Hiding the hint for a new target makes the Show below a fresh showing, which restarts the
  // finger's idle wait. A mere move skips this, so following a gliding target does not reset the
  // wait.
  const Node* hole = _FitRect.IsShownSelf() ? &_FitRect : _FitCustomRect.IsShownSelf() ? &_FitCustomRect : nullptr;
  Node& hint = _TapHint.node();
  if (!hole || isNewTarget || !isTapHintAllowed_) hint.Hide();
  if (!hole || !isTapHintAllowed_) return;
  const Vec2 centre = hole->WorldRect().Centre();
  // A centre of (350, -600) gives a scale of (-1, -1), so the finger hangs up and to the left; at
  // exactly (300, -560) it is not turned.
  hint.SetWorldPosition(centre);
  // The finger hangs below and to the right of what it points at, turned over wherever that would leave the screen.
  hint.scale = {centre.x > kHintTurnX ? -1.f : 1.f, centre.y < kHintTurnY ? -1.f : 1.f};
  hint.Show();
}

}  // namespace pellido
