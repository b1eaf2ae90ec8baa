// The tutorials' dimming highlight. It darkens the whole screen but for a hole over one target, draws the eye there
// with a ring that closes in, and decides whether touches outside the hole are taken or passed on. The tutorial
// routines show and hide it by its node; an idle finger points at the hole.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UITapFinger;

class UIUnmask : public Component {
 public:
  static constexpr Vec2 kFixedHoleSize{256, 256};
  static constexpr float kRingStartScale = 50;  // far beyond the screen's edges
  static constexpr float kRingSeconds = 1;
  static constexpr float kRingDiameter = 120;

  // Builds itself on `node()`, which should be a canvas of its own above the screens.
  UIUnmask();

  CutoutMask& _ScreenImage;  // the dim; its blocker decides whether the dimmed area takes touches
  Node& _FitFade;            // the ring; a picture, so it never takes a touch
  Node& _FitRect;            // the hole of a fixed shape
  Image& _FitImage;
  Node& _FitCustomRect;  // the hole shaped after a target control
  Image& _FitCustomImage;
  UITapFinger& _TapHint;

  // Positions are in the overlay's coordinates, which are the canvas's; a point of the arena goes through
  // CameraManager::WorldToScreenPoint first.
  void SetUnmask(Vec2 position, float scale, float unitMultiplier, bool isInteractable);
  void SetUnmask(Vec2 position, float width, float height, float unitMultiplier, bool isInteractable);
  // The hole takes the target's pivot, place, size and picture, and keeps to the target while it moves or grows,
  // as a popup does while it springs open.
  void SetUnmaskCustom(Node& fit, bool isInteractable);
  void SetUnmaskPosition(Vec2 position);
  void SetUnmaskCustomPosition(Vec2 position);
  // A full dim without a hole, taking every touch.
  void SetUnmaskStatic();
  void FadeUnmask(Vec2 position, float duration, bool isInteractable);
  // True lets touches through the dimmed area; false keeps them from it.
  void SetInteractable(bool isInteractable);
  // The idle finger teaches a tap; lessons that teach a drag keep it away.
  void AllowTapHint(bool isAllowed);

  bool IsRingRunning() const { return ring_.IsActive(); }

 private:
  void OnTick() override;
  void ShowHole(Node& hole);
  void FitTo(const Node& fit);
  void PlaceHint(bool isNewTarget);
  Touchable& DimBlocker() const;

  Tween ring_;
  Handle<Node> fit_;
  bool isTapHintAllowed_ = true;
};

// The picture whose shape a hole over `target` should take: the target's own image, or else one that covers the
// target's whole rectangle, as the plate of a cell does. None gives a round-cornered hole.
const Image* ShapeOf(const Node& target);

}  // namespace pellido
