// The arena: its bounds, and the floor, walls and drifting specks that show it in each floor's colours.
// It is centred on the origin, and a point on its border counts as outside.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class ArenaGround;

// One floor's colours: the ground, the light across the view and the two edge bands, and its drifting specks.
struct BackgroundColor {
  Color _MainColor;
  Color _HighlightColor;
  Color _UpperGradientColor;
  Color _BottomGradientColor;
  ParticleEmitter* _ParticleSystem = nullptr;
  const Sprite* pattern = nullptr;  // the ground's tile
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

  // The floor table's Background numbers these, from 0.
  static int ColourSetCount();

  void BackgroundZoomUpdate();
  // A number outside the list shows no specks and keeps the colours.
  void SetBackgroundColor(int num);

 private:
  void OnCreated() override { BackgroundZoomUpdate(); }
  SpriteRenderer& AddStrip(std::string name, std::string_view key);
  void AddColourSets();

  Camera* camera_;
};

}  // namespace pellido
