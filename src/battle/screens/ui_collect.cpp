/*
 * Makes the flying pickup picture, with the icon filling the cell; the caller takes one through
 * Create and then gives it a picture with SetCell.
 */
#include "battle/screens/ui_collect.h"

#include "battle/field/object_manager.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {

UICollect::UICollect() : _ItemIcon(node().AddChild("Icon").Fill().Add<UIIcon>()) { node().size = kSize; }

UICollect& UICollect::Create(Node& parent, Vec2 screenPoint) {
  UICollect& cell = Spawn<UICollect>(parent, "Collect");
  cell.node().position = screenPoint;
  return cell;
}

// The amount is 0 because the item serves just to pick the icon.
void UICollect::SetCell(eItem type, int index) { _ItemIcon.SetIcon(Item(type, 0, index, 1)); }

void UICollect::SetCell(eDropItem type) { _ItemIcon.SetIcon(type); }

}  // namespace pellido
