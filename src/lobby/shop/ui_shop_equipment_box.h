// The two equipment boxes of the shop. A draw is paid with an advert once per cool-down, with a ticket or with gems;
// the special box also sells ten at once and keeps a pity counter that promises a top piece. The rate popup lists
// each box's chances.
#pragma once

#include "foundation/save/item.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIAlert;

class UIShopEquipmentBoxCell : public Component {
 public:
  static constexpr Vec2 kSize{500, 860};

  UIShopEquipmentBoxCell(int serial, eItem ticket);

  ThemedButton& _AdsButton;
  ThemedButton& _OneTimeButton;
  Image& _OneTimeCostIconImage;
  Text& _OneTimeCostText;
  Node& _AdsCoolTimeButton;
  Node& _AdsCoolTimeObject;
  Text& _AdsCoolTimeText;
  UIAlert* _Alert = nullptr;
  UIButton& _RateButton;

  virtual void Initialize();
  virtual void Refresh();
  void RefreshAddElement(eItem item);
  void RefreshAlert();
  void PurchaseGA(bool isAds, int count);
  void PurchaseComplete() {}
  // Credits the pieces, saves, then opens the reveal; false when the box drew nothing.
  bool Draw(bool isAds, int count, bool isPity);
  // The draw itself: picks the pieces, credits them one by one and keeps the pity counter.
  std::vector<Item> CreditDraw(int count, bool isPity);
  // A single special draw is a pity draw once the counter is nearly run down.
  static bool IsPityDraw();

 protected:
  int Serial() const { return serial_; }
  eItem Ticket() const { return ticket_; }
  bool IsSpecial() const { return serial_ == 2; }
  // The advert draw, shared by both boxes: refused inside the cool-down and while an advert is on.
  void StartAdvert();
  virtual void OnAdvertWatched() = 0;
  // Whether a tap may start a draw now: not over the reveal or the reward list.
  static bool IsDrawAble();
  void SetOnePrice(int gemPrice);
  int onePrice_ = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  Routine CoolTime();

  int serial_;
  eItem ticket_;
  bool isAdvertShowing_ = false;
};

class UIShopEquipmentBoxBasicCell : public UIShopEquipmentBoxCell {
 public:
  UIShopEquipmentBoxBasicCell();

  void Initialize() override;
  void StartSpecialEquipmentBox(bool isAds, int count, bool isDecided);

 private:
  void OnAdvertWatched() override;
};

class UIShopEquipmentBoxSpecialCell : public UIShopEquipmentBoxCell {
 public:
  static constexpr int kTen = 10;

  UIShopEquipmentBoxSpecialCell();

  ThemedButton& _TenTimeButton;
  Image& _TenTimeCostIconImage;
  Text& _TenTimeCostText;
  Text& _OneTimeExpText;

  void Initialize() override;
  void Refresh() override;
  void StartSpecialEquipmentBox(bool isAds, int count, bool isPity);

 private:
  void OnAdvertWatched() override;
  int tenPrice_ = 0;
};

class UIShopEquipmentBoxRateCell : public UICell {
 public:
  UIShopEquipmentBoxRateCell();

  Node& _SpecialObject;
  Text& _ExplainText;
  Text& _PercentageText;

  void SetCell(bool isSpecial, int grade, float percentage);

 private:
  Image& gradeMark_;
};

class UIEquipmentBoxRatePanel : public UIPanel {
  Kit::Window window_;  // built first: the fields below are parts of it

 public:
  UIEquipmentBoxRatePanel();

  Node& _ExplainContent;
  Node& _CellParent;

  void Initialize() override;
  void OpenPanel(int serial);
  void AddCell(bool isSpecial, int grade, float percentage);

  using UIPanel::OpenPanel;
};

// "12.5%", with group separators for a whole part beyond a thousand.
std::string FormatRate(float percentage);

}  // namespace pellido
