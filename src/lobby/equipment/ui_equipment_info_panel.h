// The equipment detail popup: the piece with its name, stars and +n badge, its main ability, the four sub-ability
// lines with their locks, and the price of the next level; from here a piece is worn or taken off and levelled.
// It works on the owned piece itself, so every change shows at once on every screen. Nothing here saves.
#pragma once

#include "foundation/data/equipment_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/equipment/ui_equipment_select_cell.h"
#include "lobby/equipment/ui_sub_ability.h"

namespace pellido {

struct UIEquipmentInfoPanelView {
  UIEquipmentSelectCell& cell;
  Text& name;
  Image& plus;
  Image& grade;
  Text& gradeText;
  std::vector<Image*> stars;
  Text& mainLevel;
  Text& mainValue;
  std::vector<UISubAbility*> subAbilities;
  UIButton& goldCost;
  Text& goldCostText;
  UIButton& scrollCost;
  Text& scrollCostText;
  Image& scrollCostImage;
  UIButton& back;
  UIButton& background;
  ThemedButton& equip;
  ThemedButton& levelUp;
  ThemedButton& levelUpAll;
};

UIEquipmentInfoPanelView BuildEquipmentInfoPanelView(Node& root);

class UIEquipmentInfoPanel : public UIPanel {
  UIEquipmentInfoPanelView view_;

 public:
  UIEquipmentInfoPanel();

  // The owned piece shown, found again by its key each time, since the owned list may move it.
  Equipment* _Equipment() const;
  UIEquipmentSelectCell& _EquipmentCell;
  Text& _EquipmentNameText;
  Image& _EquipmentPlusImage;
  Image& _EquipmentGradeImage;
  Text& _EquipmentGradeText;
  std::vector<Image*> _EquipmentStarImagePool;
  Text& _MainAbilityLevelText;
  Text& _MainAbilityValueText;
  std::vector<UISubAbility*> _SubAbilityPool;
  UIButton& _GoldCostButton;
  Text& _GoldCostText;
  UIButton& _ScrollCostButton;
  Text& _ScrollCostText;
  Image& _ScrollCostImage;
  UIButton& _BackButton;
  UIButton& _BackgroundButton;
  ThemedButton& _EquipButton;
  ThemedButton& _LevelUpButton;
  ThemedButton& _LevelUpAllButton;
  std::array<Tone, 2> _Buttons{Tone::Sun, Tone::Grey};  // [1] for taking off and for the maximum
  EquipmentMainAbilityCostData _costData;
  bool _isEquip = false;
  bool _hasEnoughGoldCost = false;
  bool _hasEnoughScrollCost = false;

  void Initialize() override;
  void RefreshInfo(Equipment& equipment);
  void RefreshInfo();
  void RefreshMainAbility();
  void RefreshSubAbility();
  void RefreshCost();
  void LevelUpEquipment();
  void LevelUpAllEquipment();
  void LevelUp(const Equipment& equipment, const EquipmentMainAbilityCostData& costData);
  void SelectEquipment();
  void Back();

  // The status label of a main ability: "HP", the translated attack label, or nothing.
  static std::string StatusLabel(const std::string& status);

 private:
  std::string equipmentKey_;
  bool isMaximum_ = true;
  bool IsMaximum() const { return isMaximum_; }
  void RefreshAfterLevelUp();
};

}  // namespace pellido
