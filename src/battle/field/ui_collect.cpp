/*
 * Builds a cell filled by its icon, then shows it with a given sprite.
 */
#include "battle/field/ui_collect.h"

namespace pellido {

UICollect::UICollect() : _Icon(node().AddChild("Icon").Fill().Add<Image>()) { node().size = kSize; }

void UICollect::SetCell(const Sprite* icon) {
  _Icon.sprite = icon;
  node().Show();
}

}  // namespace pellido
