#include "battle/enemies/warning.h"

#include "battle/field/object_manager.h"
#include "battle/layers.h"

namespace pellido {
namespace {

// The pictures are drawn at 100 units a world unit; a line's is sliced so that its round ends keep their shape.
constexpr float kSliceScale = 1 / kSpriteUnitsPerWorldUnit;
// The circle's picture is two units across; a warning of scale 1 is one.
constexpr float kCirclePictureScale = 0.5f;
// The sweep arc at a laser's foot, as wide as the line is long a quarter of the way up.
constexpr float kDecalSize = 0.9f;

// Warnings hang from their enemy's fire point, and a boss is drawn twice as big: sizes are the world's.
Vec2 WorldScaleUnder(const Node& parent, float scale) {
  const float parentScale = parent.WorldScale().x;
  return Vec2{1, 1} * (parentScale != 0 ? scale / parentScale : scale);
}

Image& StretchedImage(Node& node, std::string_view key) {
  Image& image = node.Add<Image>(key);
  image.mode = Image::Mode::Stretch;
  image.pictureScale = kSliceScale;
  return image;
}

}  // namespace

Warning& Warning::CreateWarningLine(Node& parent, Vec2 position, float width, float height, float angle, float lifetime,
                                    eWarningDirection direction, Action onComplete) {
  Warning& warning = Spawn<Warning>(parent, "WarningLine", eShape::Line);
  Node& node = warning.node();
  node.size = {width, height};
  node.scale = WorldScaleUnder(parent, 1);
  node.SetWorldPosition(position);
  node.SetWorldRotation(angle);
  warning.SetDirection(direction);
  warning.SetWarning(lifetime, std::move(onComplete));
  return warning;
}

Warning& Warning::CreateWarningCircle(Node& parent, Vec2 position, float scale, float lifetime, Action onComplete) {
  Warning& warning = Spawn<Warning>(parent, "WarningCircle", eShape::Circle);
  Node& node = warning.node();
  node.SetWorldPosition(position);
  node.SetWorldRotation(0);
  node.scale = WorldScaleUnder(parent, scale * kCirclePictureScale);
  warning.SetWarning(lifetime, std::move(onComplete));
  return warning;
}

Warning::Warning(eShape shape)
    : shape_(shape), _SpriteRenderer(node().AddChild("Fill").Add<Image>()), decal_(node().AddChild("Decal")) {
  Node& root = node();
  root.sortingOrder = WorldOrder::Warning;
  Node& fill = _SpriteRenderer.node();
  if (shape == eShape::Line) {
    // A line grows from its foot: the attack starts where the enemy stands.
    root.pivot = Anchor::Bottom;
    StretchedImage(root, "battle/warning_line");
    fill.pivot = Anchor::Bottom;
    _SpriteRenderer.SetSprite("battle/warning_line_fill");
    _SpriteRenderer.mode = Image::Mode::Stretch;
    _SpriteRenderer.pictureScale = kSliceScale;
    decal_.Add<SpriteRenderer>("battle/warning_fan");
    decal_.anchorMin = decal_.anchorMax = Anchor::Bottom;
  } else {
    root.Add<SpriteRenderer>("battle/warning_circle");
    fill.Add<SpriteRenderer>("battle/warning_circle_fill");
    decal_.Hide();
  }
}

void Warning::SetWarning(float lifetime, Action onComplete) {
  _LifeTime = _Timer = lifetime;
  SetDuration(0);
  if (lifetime == -1) return;
  // One that nobody can see has nothing to announce.
  if (!node().IsShown()) {
    if (onComplete) onComplete();
    Destroy();
    return;
  }
  ObjectManager* objects = ObjectManager::FindInstance();
  Component& host = objects ? static_cast<Component&>(*objects) : *this;
  host.Start(WarningRoutine(std::move(onComplete)));
}

void Warning::SetDuration(float time) {
  _Duration = time;
  Redraw();
}

void Warning::SetDirection(eWarningDirection direction) {
  switch (direction) {
    case eWarningDirection::None:
      _Decal = 0;
      _FillCenter = 1;
      _FillDirection = 0;
      break;
    case eWarningDirection::Center:
      _Decal = 1;
      _FillCenter = 1;
      _FillDirection = 0;
      _DecalScale = {1, 1};
      break;
    case eWarningDirection::Left:
      _Decal = 1;
      _FillCenter = 0;
      _FillDirection = 0;
      _DecalScale = {1, 0.45f};
      break;
    case eWarningDirection::Right:
      _Decal = 1;
      _FillCenter = 0;
      _FillDirection = 1;
      _DecalScale = {1, 0.45f};
      break;
    default: return;
  }
  Redraw();
}

Routine Warning::WarningRoutine(Action onComplete) {
  // Removed by its owner meanwhile, it ends without its completion; a reused one is another warning.
  const Handle<Warning> self = this;
  co_await NextFrame();
  while (self) {
    _Timer -= Time().delta;
    const float left = _LifeTime > 0 ? std::max(0.f, std::min(1.f, _Timer / _LifeTime)) : 0;
    SetDuration(1 - left);
    if (_Timer <= 0 || !node().IsShown()) {
      if (onComplete) onComplete();
      Destroy();
      co_return;
    }
    co_await NextFrame();
  }
}

// The marker's look, from the values a material would read.
void Warning::Redraw() {
  if (shape_ == eShape::Circle) {
    // Fills out from the centre, where the thing will land.
    const float grown = std::max(_Duration, 0.f);
    _SpriteRenderer.node().scale = {grown, grown};
    return;
  }
  _SpriteRenderer.node().size = node().size;
  _SpriteRenderer.fill = _Duration;
  // From the foot along the path; or, before a sweep, across from the side the laser turns to.
  if (_FillCenter != 0) {
    _SpriteRenderer.fillFrom = Image::FillFrom::Bottom;
  } else {
    _SpriteRenderer.fillFrom = _FillDirection != 0 ? Image::FillFrom::Left : Image::FillFrom::Right;
  }
  decal_.SetShown(_Decal != 0);
  // The arc's arrow points clockwise; a counter-clockwise sweep mirrors it.
  const float width = node().size.x;
  const float mirror = _FillDirection != 0 ? -1.f : 1.f;
  decal_.scale = Vec2{mirror * _DecalScale.x, _DecalScale.x} * (kDecalSize * std::max(width, 1.f));
  decal_.position = {0, node().size.y * 0.25f * _DecalScale.y};
}

}  // namespace pellido
