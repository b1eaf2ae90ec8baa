// The shop's product cells. Each is bound to one row of the shop table and follows its sale window and sold-out
// state; gold bundles are paid with gems through the cost confirmation, every other good is granted directly.
#pragma once

#include "foundation/data/shop_data.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_cell.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {

enum class eBuyLimit { Buy_Account_Default, Buy_Account_Counting, Buy_Daily, Buy_Month, Buy_Week };

class UIPurchased : public UICell {
 public:
  int _ProductId = 0;
  const ShopData* _Data = nullptr;
  bool _Sale = false;
  bool _Purchased = false;  // sold out
  // Others add to these; a rebinding keeps what they added.
  Signal<> OnPurchaseStart;
  Signal<> OnPurchaseComplete;

  virtual void CheckPurchased() {}
  virtual void PurchaseComplete();
  virtual void PurchaseGA();
  virtual bool IsSale() const { return IsSale(_ProductId); }
  virtual bool IsPurchased() const { return IsPurchased(_ProductId); }
  static bool IsSale(int product);
  static bool IsPurchased(int product);

  // Records the grant, credits and shows the rewards, saves once, then completes. The record comes first and the save
  // last, so a sudden end at any point leaves the record and the goods together.
  void GrantProduct();
  // Buttons that pay out do nothing while the reward list is on top, so a second tap cannot pay twice.
  static bool IsRewardShowing();

 protected:
  virtual void Refresh() {}
  void OnShown() override;
};

// The common look of a card in the shop: its plate, title, buy button, sold-out stamp and the parts it may have.
struct ShopCardView {
  Image& plate;
  Text& title;
  ThemedButton& button;
  Node& soldOut;
  Node& valuable;
  Text& valuableText;
  Text& buyLimit;
};
ShopCardView AddShopCard(Node& root, Vec2 size, Vec2 titleAt, Vec2 buttonAt, Vec2 buttonSize);
// The tag and the sold-out stamp go over whatever a cell added after the card.
void RaiseMarks(ShopCardView& card);

// Goods paid with in-game currency: the gold bundles.
class UIShopCostContent : public UIPurchased {
 protected:
  ShopCardView card_;  // built first: the fields below are parts of it
  Price& price_;

 public:
  explicit UIShopCostContent(Vec2 size);

  Text& _TitleText;
  Image& _PriceImage;
  Text& _PriceText;
  ThemedButton& _PurchaseButton;
  Node& _PurchasedObject;
  Node& _ProductParent;
  Text* _BuyLimitText = nullptr;
  eBuyLimit _BuyLimitType = eBuyLimit::Buy_Account_Default;

  void CheckPurchased() override;
  virtual void Initialize(int product);
  virtual void Terminate();
  void Refresh() override;
  void CreateProduct();

 protected:
  void Purchase();
};

class UIShopGoldBundleCell : public UIShopCostContent {
 public:
  static constexpr Vec2 kSize{320, 430};

  UIShopGoldBundleCell();

  Image& _GoldBundleImage;

  void SetGoldBundle(const Sprite* sprite);
  void Refresh() override;
};

// Goods granted directly: gem bundles, packages, skin packs and event packs.
class UIShopGrantContent : public UIPurchased {
 protected:
  ShopCardView card_;  // built first: the fields below are parts of it

 public:
  UIShopGrantContent(Vec2 size, Vec2 titleAt, Vec2 buttonAt, Vec2 buttonSize = {300, 124});

  Text& _TitleText;
  Text* _DescriptionText = nullptr;
  ThemedButton& _PurchaseButton;
  Node& _PurchasedObject;
  Text& _ValueableText;
  Node* _ValueableObject;
  Node* _ProductParent = nullptr;
  Text& _BuyLimitText;
  eBuyLimit _BuyLimitType = eBuyLimit::Buy_Account_Counting;

  void CheckPurchased() override;
  virtual void Initialize(int product);
  void Refresh() override;
  virtual void CheckValueable();
  virtual void CheckSale();
  virtual void Terminate();
  void CreateProduct();

 protected:
  void Purchase();
};

class UIShopGemBundleCell : public UIShopGrantContent {
 public:
  static constexpr Vec2 kSize{320, 470};

  UIShopGemBundleCell();

  Image& _GemBundleImage;

  void SetGemBundle(const Sprite* sprite);
  void Refresh() override;
};

class UIShopPackageCell : public UIShopGrantContent {
 public:
  static constexpr Vec2 kSize{1000, 380};

  UIShopPackageCell();

  Image& _PackageImage;

  void Initialize(int product) override;
};

// A reward inside a pack: a skin shows as its grade's icon rather than as a figure.
class UIShopRewardCell : public UIRewardCell {
 public:
  std::string _Valueable;

  void SetValueable(const std::string& valueable) { _Valueable = valueable; }
  void SetSkinFigure(bool isActive, int skin) override;
};

class UIShopSkinBoxCell : public UIShopGrantContent {
 public:
  static constexpr Vec2 kSize{940, 760};

  UIShopSkinBoxCell();

  Node& _ArrowObject;
  UIButton& _ArrowButton;
  Skeleton& _CharacterFigure;
  Node& _SkinProductParent;
  Node& _SkinBullet;
  Image& _SkinBulletImage;
  std::vector<Image*> _TitleDecoImage;

  void Initialize(int product) override;
  void CheckValueable() override;
  void SetArrowActive(bool isActive, Action onClick);
};

class UIShopEventPackCell : public UIShopGrantContent {
 public:
  static constexpr Vec2 kSize{940, 640};

  UIShopEventPackCell();

  Node& _ArrowObject;
  UIButton& _ArrowButton;
  Image& _ProductImage;

  void Initialize(int product) override;
  void SetSprite(const Sprite* sprite);
  void SetArrowActive(bool isActive, Action onClick);
};

// Replaces the reward displays under `parent`, one per reward, each without a tap action of its own.
void FillRewardCells(Node& parent, const std::vector<Item>& rewards);

// Analytics and adverts go through the game's hub; a main scene built without it sends and shows nothing.
void SendShopEvent(const std::string& name);
void SendShopEvent(const std::string& name, float value);
void ShowShopVideo(Action success, Action fail, Action ended);

// The picture of a skin's shot, for the skin packs.
const Sprite* GetBulletSkinSprite(const std::string& bulletSkinName);

}  // namespace pellido
