// One field-item schedule of the floor: a timer that now and then tries to place its pickup somewhere on the arena,
// never more of them at once than its row's Limit.
#pragma once

namespace pellido {

struct FloorFieldItemData;

class FieldItem {
 public:
  explicit FieldItem(const FloorFieldItemData& row);

  int _Index = 0;  // the field-item row
  float _Timer = 0;
  float _MinTime = 0, _MaxTime = 0;
  int _Count = 0;  // of its pickups now on the field

  // Once a frame of the run.
  void GameRoutine();
  // One spawn try.
  void CreateFieldTime();
  // One of its pickups was collected.
  void GetFieldItem();

 private:
  float DrawTimer() const;
};

}  // namespace pellido
