// The two cells of the token roulette: a perk's picture on the reel, and one won upgrade in the result, with the perk
// at its new level and what that level does.
#pragma once

#include "foundation/engine.h"

namespace pellido {

struct PerformanceInfoData;

// The perk at one level: its picture on a tile of its kind, and a pip per level with the ones reached lit.
class UITokenPerformanceBadge : public Component {
 public:
  static constexpr int kPips = 6;

  UITokenPerformanceBadge();

  Image& _Background;
  Image& _IconImage;
  std::vector<Image*> _LevelPips;

  void SetCell(const PerformanceInfoData& performance);
};

class UITokenPerformanceCell : public Component {
 public:
  static constexpr Vec2 kSize{860, 136};

  UITokenPerformanceCell();

  UITokenPerformanceBadge& _Cell;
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
