// The shop's sections. Each lists its goods from the shop table once per scene load, and hides itself, down to a
// height of 0, when none of its cells is on sale.
#pragma once

#include "foundation/ui/kit.h"

namespace pellido {

class UIShopEquipmentBoxBasicCell;
class UIShopEquipmentBoxSpecialCell;
class UIShopFreeGem;
class UIShopPackageCell;

class UIShopContent : public Component {
 public:
  UIShopContent(std::string_view titleTerm, float height);

  bool _IsInitialize = false;
  bool _IsActive = true;
  bool _IsLoading = false;
  int _RectSizeHeight;
  Node& _Content;

  virtual void Initialize() { _IsInitialize = true; }
  virtual void Terminate() {}
  virtual void Refresh();
  virtual void SetLoading(bool load);
  virtual void SetActive(bool active);
  virtual void ContentActive();
  virtual void ContentSizeFitter();
  virtual void ContentRefreshEnd() {}
  void RefreshPanel(bool isWait);

 protected:
  // Where the cells are: the content itself, or a pager's strip inside it.
  virtual Node& Cells() { return _Content; }

 private:
  void OnShown() override { Refresh(); }
  Routine RefreshAtEndOfFrame();
};

class UIShopGemBundle : public UIShopContent {
 public:
  UIShopGemBundle();

  std::vector<std::string> _CellSprite;  // by list position
  UIShopFreeGem& _FreeGem;

  void Initialize() override;
};

class UIShopGoldBundle : public UIShopContent {
 public:
  UIShopGoldBundle();

  std::vector<std::string> _CellSprite;

  void Initialize() override;
};

class UIShopPackage : public UIShopContent {
 public:
  static constexpr int kCells = 3;

  UIShopPackage();

  std::vector<UIShopPackageCell*> _Cells;

  void Initialize() override;
};

class UIShopEquipmentBox : public UIShopContent {
 public:
  UIShopEquipmentBox();

  UIShopEquipmentBoxBasicCell& _BasicBox;
  UIShopEquipmentBoxSpecialCell& _SpecialBox;

  void Initialize() override;
  void OpenBasicBoxRate();
  void OpenSpecialBoxRate();
};

// The pagers of the pack sections: arrows step through the packs.
class UIShopPagerContent : public UIShopContent {
 public:
  UIShopPagerContent(std::string_view titleTerm, float height, float pitch);

  SnapView& _ScrollSnap;

 protected:
  Node& Cells() override { return _ScrollSnap.content(); }
  // The arrow of page i - 1 goes to page i, or back when page i is already showing.
  Action PageAction(int page);
};

class UIShopSkinBox : public UIShopPagerContent {
 public:
  UIShopSkinBox();

  void Initialize() override;
};

class UIShopEventPack : public UIShopPagerContent {
 public:
  UIShopEventPack();

  Text& _TimerText;
  std::vector<std::string> _ProductSprites;

  void Initialize() override;
};

}  // namespace pellido
