// Rows, columns and grids. Each frame they place their node's shown children, except those with `ignoresLayout`.
// Children keep their own sizes unless the layout says otherwise.
#pragma once

#include "engine/scene/node.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

class Layout : public Component {
 public:
  Edges padding;
  // Where the children sit when there is room to spare.
  Vec2 align = Anchor::Centre;
  // The node's size follows its children on these axes.
  bool fitsWidth = false, fitsHeight = false;

 protected:
  std::vector<Node*> Items() const;
  Vec2 InnerSize() const;
  // Resizes the node where it fits, and returns the area that a block of this size takes in it.
  Rect Reserve(Vec2 blockSize);
  void Put(Node& item, Vec2 topLeft) const;
};

class StackLayout : public Layout {
 public:
  StackLayout(Axis stackAxis, float gap) : axis(stackAxis), spacing(gap) {}

  Axis axis;
  float spacing;
  // Children fill the other axis: a column's become as wide as it is.
  bool stretchesChildren = false;

 private:
  void OnMeasure() override;
  void OnLayout() override;
};

class Row : public StackLayout {
 public:
  explicit Row(float gap = 0) : StackLayout(Axis::Horizontal, gap) {}
};

class Column : public StackLayout {
 public:
  explicit Column(float gap = 0) : StackLayout(Axis::Vertical, gap) { align = Anchor::Top; }
};

// Gives every child the cell size.
class Grid : public Layout {
 public:
  Grid(int cellsPerLine, Vec2 cell, Vec2 gap = {}) : lineLength(cellsPerLine), cellSize(cell), spacing(gap) {
    align = Anchor::Top;
  }

  int lineLength;
  Vec2 cellSize, spacing;
  // Horizontal fills row by row; Vertical column by column.
  Axis fills = Axis::Horizontal;
  // A grid with less than one full line is aligned by the cells it has, not by a whole line.
  bool hugsShortLine = false;

 private:
  void OnMeasure() override;
  void OnLayout() override;
};

}  // namespace engine
