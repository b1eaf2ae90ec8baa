// The box opening: reveals the pieces of a draw one after another with the box that appears and opens by grade, and
// ends in the reward list of the whole draw. The pieces were credited before it opened; a skip cuts the show short
// but still shows every top piece in full.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIEquipmentSelectCell;

class UIEquipmentBoxEffectPanel : public UIPanel {
 public:
  static constexpr float kAppearSeconds = 0.433f;
  static constexpr float kOpenSeconds = 1.2f;
  static constexpr float kBurstSeconds = 1.05f;
  static constexpr float kCellSeconds = 0.5f;
  static constexpr float kExtraSeconds[2] = {0.667f, 1.f};

  UIEquipmentBoxEffectPanel();

  Skeleton& _BasicBox;
  Skeleton& _SpecialBox;
  Skeleton& _ExtraFigure;
  Node& _EquipmentCellObject;
  UIEquipmentSelectCell& _EquipmentCell;
  Text& _EquipmentGradeText;
  Text& _EquipmentNameText;
  Image& _BackgroundImage;
  // The skip button's holder. The opening shows the button itself; a tutorial that must see the whole show hides
  // the holder instead, so the two never fight over one flag.
  Node& _SkipHolderObject;
  Node& _SkipButtonObject;
  UIButton& _SkipButton;
  std::vector<Item> _Rewards;
  bool _IsSpecial = false;
  bool _IsSkipped = false;

  void Initialize() override;
  void OpenPanel(int serial, const std::vector<Item>& rewards);
  void SetSkipActive(bool isActive);
  void SkipEffectRoutine();
  void SkipOpenSound();
  void PlayOpenSoundState(int grade, bool getSpecial);
  std::string GetOpenAnimationState(int grade, bool getSpecial) const;
  // The show closes itself; the back key waits for it.
  bool DeviceBack() override { return false; }

  using UIPanel::OpenPanel;

 private:
  void OnShown() override;
  Routine BoxEffectRoutine(Skeleton* figure);
  Routine CellEffectRoutine(Skeleton* figure, Item reward, bool isForce);
  Routine WaitCheckTimer(float time, bool isForce);
  bool IsSkipStop(bool isForce) const { return _IsSkipped && !isForce; }
};

}  // namespace pellido
