/*
 * Places a node's shown children in a stack or a grid. OnMeasure sets the children's sizes;
 * OnLayout adds up the block they need, has Reserve fit the node and align the block, and gives
 * each child its corner through Put. The y axis points up, so going down a list means subtracting.
 */
#include "engine/ui/layout.h"

namespace engine {

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items = node().Children();
  std::erase_if(items, [](const Node* item) { return !item->IsShownSelf() || item->ignoresLayout; });
  return items;
}

Vec2 Layout::InnerSize() const {
  return node().Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

Rect Layout::Reserve(Vec2 blockSize) {
  // This may be negative, so a fitting node also shrinks. InnerSize is read again below, which
  // leaves no spare room to align in on a fitted side.
  const Vec2 shortfall = blockSize - InnerSize();
  if (fitsWidth) node().size.x += shortfall.x;
  if (fitsHeight) node().size.y += shortfall.y;
  const Vec2 corner = node().LocalRect().min + Vec2{padding.left, padding.bottom} + (InnerSize() - blockSize) * align;
  return {corner, corner + blockSize};
}

// Anchored top-left, so that a list which grows leaves its items where they are.
void Layout::Put(Node& item, Vec2 topLeft) const {
  item.size = item.Size();
  item.anchorMin = item.anchorMax = Anchor::TopLeft;
  item.position = topLeft - node().LocalRect().At(Anchor::TopLeft) + item.size * (item.pivot - Anchor::TopLeft);
}

void StackLayout::OnMeasure() {
  if (!stretchesChildren) return;
  const int across = axis == Axis::Horizontal ? 1 : 0;
  for (Node* item : Items()) item->size[across] += InnerSize()[across] - item->Size()[across];
}

void StackLayout::OnLayout() {
  const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
  const std::vector<Node*> items = Items();
  Vec2 blockSize;
  for (const Node* item : items) {
    blockSize[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
    blockSize[across] = std::max(blockSize[across], item->Size()[across]);
  }
  Vec2 cursor = Reserve(blockSize).At(Anchor::TopLeft);
  for (Node* item : items) {
    Vec2 topLeft = cursor;
    // A 20 high item in a 60 high row with `align.y` at 0.5 moves down by 20: 40 * (0.5 - 1).
    topLeft[across] += (blockSize - item->Size())[across] * (align - Anchor::TopLeft)[across];
    Put(*item, topLeft);
    cursor[along] += (item->size[along] + spacing) * (axis == Axis::Horizontal ? 1.f : -1.f);
  }
}

void Grid::OnMeasure() {
  for (Node* item : Items()) item->size += cellSize - item->Size();
}

void Grid::OnLayout() {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size()), perLine = std::max(lineLength, 1);
  const auto cell = [&](int inLine, int line) {
    return fills == Axis::Horizontal ? Vec2{float(inLine), float(line)} : Vec2{float(line), float(inLine)};
  };
  // The division rounds up: 7 items at 3 per line take 3 lines. With `hugsShortLine`, 2 items are
  // aligned as a block of 2 cells, not 3.
  const Vec2 cells = cell(hugsShortLine ? std::min(count, perLine) : perLine, (count + perLine - 1) / perLine);
  const Vec2 pitch = cellSize + spacing;
  // There is no gap after the last cell, and with no items the block is empty rather than minus
  // one gap.
  const Vec2 corner = Reserve(count == 0 ? Vec2{} : cells * pitch - spacing).At(Anchor::TopLeft);
  for (int i = 0; i < count; ++i) Put(*items[i], corner + cell(i % perLine, i / perLine) * pitch * Vec2{1, -1});
}

}  // namespace engine
