// The lobby's top bar: the account level with its experience bar, and a counter per currency that rolls to each new
// amount and leads to the shop. The energy counter also refills energy while it is shown.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/ui_button.h"

namespace pellido {

class UIManager;

class UIOverlayResource : public Component {
 public:
  static constexpr float kRollSeconds = 0.5f;

  UIOverlayResource(eItem type, Text& text, UIButton* quickButton);

  eItem _ElementType;
  Text& _ElementText;
  std::string _Format = "{0}";
  int _CurElement = 0;
  UIButton* _QuickButton;

  void QuickEelement();

 protected:
  void OnCreated() override;
  void OnShown() override;
  virtual void OnShownCounter();

 private:
  Routine Count();
  void WriteText();

  int shown_ = 0;
  Tween roll_;
};

class UIOverlayResourceAP : public UIOverlayResource {
 public:
  static constexpr std::string_view AP_KEY = "AP";

  UIOverlayResourceAP(Text& text, UIButton& purchaseButton, Text& timerText);

  UIButton& _PurchaseButton;
  Text& _TimerText;

  void OpenPurchase();

 protected:
  void OnCreated() override {}
  void OnShownCounter() override;

 private:
  Routine SetUp();
  Routine Refill();

  bool isSetUp_ = false;
};

class UIOverlayInfo : public Component {
 public:
  static constexpr float kFillSeconds = 0.5f;  // for an empty bar to fill

  UIOverlayInfo(Text& levelText, Slider& expSlider);

  Text& _LevelText;
  Slider& _ExpSlider;
  int _CurLv = 0;
  int _CurExp = 0;

  void AddExp(int value) { _CurExp += value; }

 private:
  void OnCreated() override;
  void OnShown() override { Start(Animate()); }
  Routine Animate();

  float shownExp_ = 0;
  Tween fill_;
};

// Builds the level overlay into the manager's `_Info` and the three counters into its `_Resource`.
void AddTopBar(UIManager& manager);

}  // namespace pellido
