// The merge screen: pick a target from the list, fill the material slots its grade asks for from a list narrowed
// to what it accepts, and merge it one grade up; or merge everything that can in passes over grades 1 to 3.
// It keeps keys, never pieces, so a piece that goes away simply stops counting. Nothing here saves.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"

namespace pellido {

// One listed piece with its worn and mergeable marks.
class UIEquipmentMergeCell : public UICell {
 public:
  UIEquipmentMergeCell();

  UIEquipmentSelectCell& _EquipmentCell;
  Node& _SelectObject;
  Node& _MergeAbleObject;

  void SetCell(bool isSeleted, bool isMergeAble, const Equipment& equipment,
               std::function<void(const Equipment&)> onClick);
};

struct UIEquipmentMergePanelView {
  ScrollView& list;
  Text& empty;
  Text& count;
  UIEquipmentSelectCell& target;
  Image& targetImage;
  UIEquipmentSelectCell& result;
  Text& resultText;
  Node& select;
  std::array<Image*, 3> selectImages;
  std::array<UIEquipmentSelectCell*, 3> selectCells;
  ThemedButton& sort;
  UIButton& equipment;
  UIButton& character;
  UIButton& mergeInfo;
  ThemedButton& merge;
  ThemedButton& mergeAll;
};

UIEquipmentMergePanelView BuildEquipmentMergePanelView(Node& root);
// Centres the material slots that a grade asks for under the target area.
void LayOutMergeSlots(const UIEquipmentMergePanelView& view, int shownCount);

class UIEquipmentMergePanel : public UIPanel {
  UIEquipmentMergePanelView view_;

 public:
  static constexpr int kSlotCount = 3;
  static constexpr int kMergeAllLastGrade = 3;

  UIEquipmentMergePanel();

  std::string _targetKey;
  std::array<std::string, kSlotCount> _selectKey;
  bool _sortByLevel = false;
  Node& _EquipmentSelectCellParent;
  Text& _EquipmentSelectEmptyText;
  Text& _EquipmentCountText;
  UIEquipmentSelectCell& _EquipmentTargetCell;
  Image& _EquipmentTargetImage;
  UIEquipmentSelectCell& _EquipmentResultCell;
  Text& _EquipmentResultText;
  Node& _EquipmentSelect;
  std::array<Image*, kSlotCount> _EquipmentSelectImage;
  std::array<UIEquipmentSelectCell*, kSlotCount> _EquipmentSelectCell;
  ThemedButton& _SortButton;
  UIButton& _EquipmentButton;
  UIButton& _CharacterButton;
  UIButton& _MergeInfoButton;
  ThemedButton& _MergeButton;
  ThemedButton& _MergeAllButton;

  void Initialize() override;
  void Refresh();
  void RefreshMergeTarget();
  void RefreshMergeSelect(int grade);
  void RefreshEquipmentList();
  void ResetTarget() { _targetKey.clear(); }
  void ResetSelect() { _selectKey.fill({}); }
  void ResetSelect(int index) { _selectKey[index].clear(); }
  bool IsTargetKey() const;
  bool IsSelectKey(int index) const;
  static bool IsSelected(const std::string& key);
  bool IsMergeAble(const Equipment& equipment) const;
  static bool IsCostAbleGrade(int selectGrade, int targetGrade);
  void Sort();
  void Merge();
  void MergeAll();
  bool DeviceBack() override;

  // The three lines that tell what a merge changes: the level cap, the main ability and a newly opened sub-ability.
  static std::string ChangeText(const Equipment& before, const Equipment& after);

 private:
  void OnShown() override;
  void OnHidden() override;
  void SelectCell(const Equipment& equipment);
  void RemoveMaterial(const std::string& key);
  void AfterMerge();
};

}  // namespace pellido
