// The two cells of the token roulette: a perk's picture on the reel, and one won upgrade in the result, with the perk
// at its new level and what that level does.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIPausePerformanceCell;

class UITokenPerformanceCell : public Component {
 public:
  static constexpr Vec2 kSize{860, 148};  // tall enough for a two-line explanation with air under it

  UITokenPerformanceCell();

  UIPausePerformanceCell& _Cell;
  Text& _Title;
  Text& _Text;

  void SetCell(int index, int level);
};

class UITokenPerformanceScrollCell : public Component {
 public:
  static constexpr Vec2 kSize{170, 170};

  UITokenPerformanceScrollCell();

  Image& _Image;

  // Level 6 is the special one, with its own picture.
  void SetCell(int index, int level);
};

}  // namespace pellido
