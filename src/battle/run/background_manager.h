// The arena: its bounds, and the floor, walls and drifting specks that show it in each floor's colours.
// It is centred on the origin, and a point on its border counts as outside.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class ArenaGround;

struct BackgroundColor {
  Color _MainColor;
  Color _HighlightColor;
  Color _UpperGradientColor;
  Color _BottomGradientColor;
  ParticleEmitter* _ParticleSystem = nullptr;
  const Sprite* pattern = nullptr;
};

class BackgroundManager : public Singleton<BackgroundManager> {
 public:
  static constexpr float _Width = 50, _Height = 35;
  static constexpr float _Right = _Width / 2, _Left = -_Right;
  static constexpr float _Up = _Height / 2, _Down = -_Up;

  static bool IsRightOverPosition(Vec2 position) { return position.x >= _Right; }
  static bool IsLeftOverPosition(Vec2 position) { return position.x <= _Left; }
  static bool IsUpOverPosition(Vec2 position) { return position.y >= _Up; }
  static bool IsDownOverPosition(Vec2 position) { return position.y <= _Down; }
  static bool IsBackgroundOverPosition(Vec2 position) {
    return IsRightOverPosition(position) || IsLeftOverPosition(position) || IsUpOverPosition(position) ||
           IsDownOverPosition(position);
  }
  // The step without the parts that would cross a wall.
  static Vec2 SlideAlongWalls(Vec2 position, Vec2 step) {
    if (IsRightOverPosition(position + step) || IsLeftOverPosition(position + step)) step.x = 0;
    if (IsUpOverPosition(position + step) || IsDownOverPosition(position + step)) step.y = 0;
    return step;
  }

  // The light and the shade at the view's edges travel with `camera`.
  explicit BackgroundManager(Camera* camera = Camera::Main());

  ArenaGround& _Background;
  SpriteRenderer& _BackgroundHighlight;
  SpriteRenderer& _BackgroundUpper;
  SpriteRenderer& _BackgroundBottom;
  std::vector<BackgroundColor> _BackgroundColor;

  void BackgroundZoomUpdate();
  void SetBackgroundColor(int num);

 private:
  void OnCreated() override { BackgroundZoomUpdate(); }

  Camera* camera_;
};

}  // namespace pellido
