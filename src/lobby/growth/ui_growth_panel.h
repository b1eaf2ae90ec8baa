// The growth screen: five places, one special whose levels add up and four common ones whose each level replaces the
// one before. A cell offers its place's next level; a tap opens the purchase tooltip. Purchases save nothing.
#pragma once

#include "foundation/data/meta_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIGrowthCell : public Component {
 public:
  static constexpr int kSpecialPlace = 1;

  explicit UIGrowthCell(int place);

  int _GrowthPlace;
  bool isSpecialSkillUp;
  Image& _IconImage;
  UIButton& _GrowthButton;
  Text& _GrowthText;
  Text& _NameText;
  int currentGrowthIndex = 0;
  int nextGrowthIndex = 0;
  const GrowthData* _curLevelGrowthData = nullptr;
  const GrowthData* _nextLevelGrowthData = nullptr;
  bool isLocked = false;
  bool isMax = false;

  void RefreshCell();
  void OpenTooltip();

  // The first level of a place.
  static int FirstIndex(int place) { return place * 1000 + 200001; }
  static int PlaceOf(int index) { return index % 100000 / 1000; }
  // The gain of the next level over the current one, as the player reads it.
  static float Gain(const GrowthData* next, const GrowthData* current);

 private:
  void OnCreated() override;
  void GrowthClicked();
  void SetCellGrowthIndexs();
  void SetCellFlags();
  void SetCellImage();
  void SetCellText();
};

struct UIGrowthPanelView {
  std::vector<UIGrowthCell*> cells;
  UIButton& history;
  UIButton& specialScroll;
  UIButton& normalScroll;
  Text& specialCount;
  Text& normalCount;
};

UIGrowthPanelView BuildGrowthPanelView(Node& root);

class UIGrowthPanel : public UIPanel {
  UIGrowthPanelView view_;

 public:
  static constexpr float kEffectSeconds = 0.3f;

  UIGrowthPanel();

  std::vector<UIGrowthCell*> _GrowthCellList;
  UIButton& _GrowthHistoryButton;
  UIButton& _SpeicalSkillUpIconButton;
  UIButton& _NormalSkillUpIconButton;
  Text& _ScrollSpecialSkillUpCountText;
  Text& _ScrollNormalSkillUpCountText;
  UIGrowthCell* _curSelectedCell = nullptr;

  void Initialize() override;
  void RefreshPanel();
  void RefreshAlert();
  void SetSelectedCell(UIGrowthCell* cell) { _curSelectedCell = cell; }
  void LevelUpSelectedCellEffect();
  void OpenGrowthHistory();
  bool DeviceBack() override;

 private:
  void OnShown() override;
  Routine LevelUpEffectRoutine();
};

// Growth icons by their names: "UI_AbilityIcon_" + a row's sprite, or "UI_AbilityLocked".
const Sprite* GrowthIcon(std::string_view name);

}  // namespace pellido
