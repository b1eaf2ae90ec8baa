// The token roulette's layout: the token machine over a reel of perk pictures and the tap button, and the result
// window that lists the upgrades won. UITokenPerformancePanel wires it up; nothing here acts.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UITokenPerformanceCell;
class UITokenPerformanceScrollCell;

struct UITokenPerformanceView {
  UIButton& tapButton;
  Skeleton& roulette;
  SnapView& reel;
  std::vector<UITokenPerformanceScrollCell*> reelCells;
  Node& result;
  Node& resultList;
  Node& activeGroup;
  std::vector<UITokenPerformanceCell*> activeCells;
  Node& passiveGroup;
  std::vector<UITokenPerformanceCell*> passiveCells;
  UIButton& confirmButton;
  Text& resultTitle;
};

UITokenPerformanceView BuildTokenPerformanceView(Node& root, int reelCells, int resultCells);

}  // namespace pellido
