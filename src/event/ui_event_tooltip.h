// The bubble beside a stage of the stage map: that stage's board size, as a number and as a small grid.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIEventTooltip : public UIPanel {
 public:
  static constexpr float kGridSide = 251;  // the small board's width and height
  static constexpr float kCellGap = 5;
  static constexpr float kBesideTarget = 265;

  UIEventTooltip();

  Text& _Text;
  Node& _Content;
  Node& _Tail;
  Grid& _TileGrid;
  Node& _TileParent;

  void Initialize() override;
  void OpenPanel(int width, int height, Node& target);
  using UIPanel::OpenPanel;

  // The side of one cell of the small board of a W x H stage.
  static float CellSide(int width, int height);
};

}  // namespace pellido
