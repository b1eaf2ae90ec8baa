// A marker on the arena that announces an attack or an arrival: a line along the path of a shot, a dash or a laser,
// or a circle where something will land. It fills up over its lifetime, so the player can read how soon it comes,
// and goes back to its pool when the time is up.
#pragma once

#include "foundation/engine.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class Warning : public UICell {
 public:
  // Which side a line fills from: lasers that sweep clockwise warn `Left`, counter-clockwise `Right`.
  enum class eWarningDirection { None = 0, Center = 1, Left = 2, Right = 3 };
  enum class eShape { Line, Circle };

  // A line warning is `width` x `height` world units, starting at `position` and pointing along `angle`.
  static Warning& CreateWarningLine(Node& parent, Vec2 position, float width, float height, float angle, float lifetime,
                                    eWarningDirection direction, Action onComplete = nullptr);
  // A circle warning is `scale` world units across.
  static Warning& CreateWarningCircle(Node& parent, Vec2 position, float scale, float lifetime,
                                      Action onComplete = nullptr);

  explicit Warning(eShape shape);

  float _LifeTime = 0;  // -1 never ends by itself
  float _Timer = 0;
  // What the marker's picture is drawn from: the fill, and where and how it grows.
  float _Duration = 0;
  float _Decal = 0;
  float _FillCenter = 1;
  float _FillDirection = 0;
  Vec2 _DecalScale{1, 1};

  void SetWarning(float lifetime, Action onComplete);
  void SetDuration(float time);
  void SetDirection(eWarningDirection direction);
  // Run by the object factory, which stays shown: a warning whose enemy is hidden must still notice and complete.
  virtual Routine WarningRoutine(Action onComplete);

 private:
  void Redraw();

  const eShape shape_;
  Image& _SpriteRenderer;  // the fill
  Node& decal_;            // the arc that shows the side a laser sweeps to
};

}  // namespace pellido
