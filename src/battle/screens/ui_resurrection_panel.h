// The one revive offer of a run, after its first death: ten seconds to revive for gems or for an advert, or to let
// the run end. The run driver counts the seconds and holds them while the advert plays.
#pragma once

#include "battle/screens/run_panels.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIResurrectionScreen : public UIResurrectionPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  static constexpr float kCountdownSeconds = 10;

  UIResurrectionScreen();

  ThemedButton& _ChargeButton;
  ThemedButton& _AdsButton;
  ThemedButton& _BackButton;
  Text& _CountdownText;
  Price& _GemCostText;
  Image& _CountdownRing;

  void Initialize() override;
  void SetCountdownText(float timer) override;
  void ChargeResurrectionButton();
  void AdsResurrectionButton();
  void BackResurrectionButton();
  bool DeviceBack() override;

 private:
  static bool CanPay();
  void OnShown() override;
  void OnAdvertRewarded();
};

}  // namespace pellido
