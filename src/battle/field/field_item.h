// One field-item schedule of the floor: when its pickups appear on the arena, and how many may lie there.
#pragma once

namespace pellido {

struct FloorFieldItemData;

class FieldItem {
 public:
  explicit FieldItem(const FloorFieldItemData& row);

  int _Index = 0;  // the field-item row

  // Once a frame of the run.
  void GameRoutine();
  // One of its pickups was collected.
  void GetFieldItem();
};

}  // namespace pellido
