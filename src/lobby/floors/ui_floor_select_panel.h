// The floor select screen: a snapping strip of the floors whose day has come, with the centred floor's title, story
// and state below it. Confirming a floor that is open makes it the lobby's floor.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/floors/ui_floor_cell.h"

namespace pellido {

class UIFloorSelectPanel : public UIPanel {
 public:
  static constexpr float kCellPitch = 600;
  static constexpr Vec2 kCellSize{540, 540};

  UIFloorSelectPanel();

  ThemedButton& _BackButton;
  ThemedButton& _ConfirmButton;
  Text& _FloorTitleText;
  Text& _FloorExpText;
  Text& _FloorStatusBoxText;
  Image& _FloorStatusBoxImage;
  SnapView& _ScrollSnap;
  Node& _ScrollContent;
  Node& _DisableContent;
  OrderedMap<int, UIFloorCell*> _DicScrollChild;
  int _centeredScrollIndex = 0;
  UIFloorCell* _curCenteredFloorCell = nullptr;

  // The place in its list of the cell of the selected floor.
  int _selectedScrollIndex() const;

  void Initialize() override;
  void OnScrollChanged(int centered, int selected);
  void RefreshCells();
  void RefreshText();
  void SelectFloor();
  void Back();
  bool DeviceBack() override;

 private:
  void OnFirstRun() override;
  void OnShown() override;
  Routine UpdateGoToPanel();
  Node& ListFor(int floor) const;
  void ShowArrows(int centered);

  // Step the strip a floor at a time; each hides at its end of the strip.
  UIButton& previous_;
  UIButton& next_;
};

}  // namespace pellido
