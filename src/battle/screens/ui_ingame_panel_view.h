// The HUD's layout: counters and the pause button along the top, the run clock and the level or boss bar under them,
// the boss alarm across the middle, the two edge pointers, the companion's bubble and the white flash over it all.
// UIIngamePanel wires it up; nothing here acts.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIDropItemResource;
class UIIngameBubble;
class UIKillCountResource;

struct UIIngamePanelView {
  Node& counts;
  Node& clock;
  Node& progress;
  Text& clockText;
  Image& barIcon;
  Slider& bar;
  Image& barFill;
  Text& levelText;
  Text& shareText;
  Slider& miniBar;
  Node& alarm;
  Skeleton& alarmFigure;
  Text& alarmText;
  Skeleton& bossFigure;
  Node& bossPointer;
  Node& bossPointerRoot;
  Skeleton& bossPointerFigure;
  Node& itemPointer;
  Node& itemPointerRoot;
  Image& itemPointerIcon;
  Image& whiteOut;
  Node& lootIcon;
  UIIngameBubble& bubble;
  UIKillCountResource& killCount;
  UIDropItemResource& goldCount;
  UIButton& pauseButton;
  Node& collectLayer;
};

UIIngamePanelView BuildIngamePanelView(Node& root);

}  // namespace pellido
