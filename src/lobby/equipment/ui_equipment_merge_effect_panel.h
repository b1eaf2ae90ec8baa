// The merge result popup: the pieces that went in fly together and the target comes out one grade up, with its name
// and what changed. After a Merge-all it also lists every raised piece and plays the longer presentation.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"

namespace pellido {

struct UIEquipmentMergeEffectPanelView {
  Node& window;
  Animator& animator;
  Text& resultText;
  Text& resultName;
  UIEquipmentSelectCell& resultCell;
  std::vector<UIEquipmentSelectCell*> selectCells;
  Node& list;
  UIButton& close;
};

UIEquipmentMergeEffectPanelView BuildEquipmentMergeEffectPanelView(Node& root);
// Centres the shown inputs, and ends the window under the change text when there is no list of raised pieces.
void LayOutEquipmentMergeEffect(const UIEquipmentMergeEffectPanelView& view, size_t inputCount, bool isMergeAll);

class UIEquipmentMergeEffectPanel : public UIPanel {
  UIEquipmentMergeEffectPanelView view_;

 public:
  UIEquipmentMergeEffectPanel();

  Animator& _MergeAnimator;
  Text& _ResultText;
  Text& _ResultItemNameText;
  UIEquipmentSelectCell& _ResultCell;
  std::vector<UIEquipmentSelectCell*> _SelectCell;  // each cell's parent is its frame
  Node& _EquipmentSelectCellParent;
  bool _IsMergeAll = false;

  void Initialize() override;
  // target is the piece as it was before the merge; select the copies that went in.
  void OpenPanelSingle(const Equipment& target, const std::vector<Equipment>& select);
  void OpenPanelAll(const Equipment& target, const std::vector<Equipment>& select,
                    const std::vector<Equipment>& resultList);
  void SetEquipmentSelect(const Equipment& target, const std::vector<Equipment>& select);
  void Back();

 private:
  void OnShown() override;

  UIButton& close_;
};

class UIEquipmentMergeInfoCell : public UICell {
 public:
  static constexpr int kMaterialBoxes = 3;

  UIEquipmentMergeInfoCell();

  std::array<const Sprite*, UIEquipmentSelectCell::kTierCount> _BoxSprites;
  Image& _TargetCell;
  Image& _TargetPartIcon;
  Image& _TargetPlusIcon;
  Text& _TargetPlusCount;
  Node& _NextArrow;
  std::array<Image*, kMaterialBoxes> _SelectCells;
  std::array<Image*, kMaterialBoxes> _SelectCellPartIcon;
  std::array<Node*, kMaterialBoxes> _SelectCellItem;
  std::array<Node*, kMaterialBoxes> _SelectCellPart;

  void SetMergeInfo(const EquipmentLevelData& data);
};

// The merge table: one row per grade with the materials a target of that grade needs.
class UIEquipmentMergeInfoPanel : public UIPanel {
  Kit::Window window_;

 public:
  UIEquipmentMergeInfoPanel();

  Node& _CellParent;

  void Initialize() override;
};

}  // namespace pellido
