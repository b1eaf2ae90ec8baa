// How any item is shown: its picture with a corner mark (UIIcon), and the reward cell that adds the amount, the
// equipment frame or the skin figure, and opens the item's tooltip when tapped.
#pragma once

#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_button.h"
#include "foundation/ui/ui_cell.h"

namespace pellido {

class UIEquipmentSelectCell;

class UIIcon : public Component {
 public:
  UIIcon();

  Image& _MainIcon;
  Image& _SubIcon;  // a smaller picture in the corner, hidden unless set

  void SetIcon(const Item& item);
  void SetIcon(eDropItem type);
  void SetIcon(const Sprite* picture) { SetIcon(picture, nullptr); }
  void SetIcon(const Sprite* main, const Sprite* sub);
};

// An empty display component with no behaviour, kept for layouts that mark item holders.
class UIItem : public Component {};

class UIRewardCell : public UICell {
 public:
  enum class eRewardType { None, Reward };

  UIRewardCell();

  Image& _BackgroundImage;
  Node& _RewardEffect;  // behind freshly won items
  UIIcon& _IconImage;
  Text& _AmountText;
  UIEquipmentSelectCell& _EquipmentCell;
  Skeleton& _SkinFigure;
  UIButton& _Button;

  void SetCell(const Item& item, eRewardType type, Action onClick);

  virtual void SetIconImage(bool isActive, const Item& item);
  virtual void SetAmountText(bool isActive, const std::string& amount);
  virtual void SetEquipmentCell(bool isActive, int index, int grade);
  virtual void SetSkinFigure(bool isActive, int skin);
};

}  // namespace pellido
