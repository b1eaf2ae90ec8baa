// The popup of one timed deal: a festive layout for a level reached or a floor cleared, a plainer one for a defeat
// or a new piece of equipment, each with a live countdown. It closes itself when the deal ends or sells out.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"
#include "lobby/shop/ui_purchased.h"

namespace pellido {

class UIPurchaseDealContent : public UIPurchased {
 public:
  static constexpr Color kLastHourColor{1, 0.28235295f, 0.26666668f, 1};

  explicit UIPurchaseDealContent(bool isFestive);

  ThemedButton& _PurchaseButton;
  Text& _TitleText;
  Text& _ExplainText;
  Text& _TimerText;
  Text& _BuyLimitText;
  Text& _ValuableText;
  Node& _ValuableObject;
  Node& _ProductParent;
  Image& _DealImage;

  void SetProduct(int productId);
  std::string GetTitleStr() const;
  std::string GetExplainStr() const;
  std::string GetBuyLimitStr() const;
  bool IsSale() const override;

 private:
  void OnShown() override { Start(UpdateRoutine()); }
  Routine UpdateRoutine();
  void Purchase();
};

class UIPurchaseDealPanel : public UIPanel {
 public:
  UIPurchaseDealPanel();

  int _ProductId = 0;
  std::array<UIPurchaseDealContent*, 2> _DealContents;
  Node& _Panpare;  // the fanfare of a level-up deal, inside the first layout

  void Initialize() override;
  virtual void SetProduct(int productId);

  using UIPanel::OpenPanel;
};

}  // namespace pellido
