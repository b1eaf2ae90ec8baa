// The end of a run: victory or defeat with Pellido posing in the worn skin and saying a typed line, the loot of the
// run, a Back button that comes late enough not to be hit by accident, and after a defeat the ways to get stronger.
#pragma once

#include "battle/screens/run_panels.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIResultScreen : public UIResultPanel {
 public:
  static constexpr float kBackDelay = 1.5f, kBackFade = 0.5f;  // real seconds
  static constexpr float kTypingSpeed = 15;                    // characters a second
  static constexpr std::string_view kTypingId = "PellidoText";

  UIResultScreen();

  Skeleton& _PellidoFigure;
  Text& _PellidoBubbleText;
  ParticleEmitter& _ResultParticle;
  Image& _ResultImage;
  Text& _ResultText;
  std::array<Color, 2> _ResultColor{Palette::Sun, Palette::Coral};  // victory, defeat
  Node& _BackButton;                                                // the group that fades in around the button
  UIButton& _BackButtonControl;
  Node& _DropItemParent;
  Text& _DropItemEmptyText;
  std::vector<ThemedButton*> _TipButtonList;
  Text& _ProgressText;  // the floor and the waves reached

  void Initialize() override;
  void RefreshResult(bool isVictory) override;
  void RefreshPellido(bool isVictory);
  void RefreshDropItem();
  void RefreshProgress();

  void QuickButtonEquipmentBox();
  void QuickButtonGrowth();
  void QuickButtonLevelUpEquipment();
  bool DeviceBack() override;

 private:
  void OnShown() override;
  void LeaveFor(ePanelId panel, const std::string& evnt);

  Node& tipGroup_;
  Tween backFade_;
};

}  // namespace pellido
