// The equipment screen: Pellido among the six worn parts, the attack and hit-point totals, and the owned pieces that
// are not worn, in rarity or level order. A tap on a piece opens its detail; the screen saves nothing itself.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "lobby/equipment/ui_equipment_select_panel_view.h"

namespace pellido {

class UIEquipmentSelectPanel : public UIPanel {
  UIEquipmentSelectPanelView view_;  // built first; the fields below are taken from it

 public:
  static constexpr int kShownCapacity = 999;  // shown beside the count; it limits nothing

  UIEquipmentSelectPanel();

  std::vector<UIEquipmentSelectCell*> _EquipmentSelectPool;  // slot i shows part i + 1
  Node& _EquipmentSelectCellParent;
  ScrollView& _EquipmentSelectScroll;
  Text& _EquipmentSelectEmptyText;
  Text& _EquipmentCountText;
  Text& _OverallAtkText;
  Text& _OverallHpText;
  ThemedButton& _SortButton;
  UIButton& _MergeButton;
  UIButton& _CharacterButton;
  Skeleton& _PellidoFigure;
  bool _sortByLevel = false;

  void Initialize() override;
  void Refresh();
  void RefreshEquipmentSelected();
  void RefreshEquipmentList();
  void OpenEquipmentInfo(const Equipment& equipment);
  void EquipEffect(eEquipmentPart part);
  void Sort();
  void OpenMerge();
  void OpenCharacter();
  bool DeviceBack() override;
  Node& GetEquipmentCellParent() const { return _EquipmentSelectCellParent; }

 private:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace pellido
