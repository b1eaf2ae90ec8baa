// The run's loot tally and the floor's field-item schedules.
#include "battle/field/field_item.h"
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/item.h"

namespace pellido {

void IngameManager::AddDropItem(const Item& item) {
  const auto same = std::ranges::find_if(_DropItem, [&](const Item& held) {
    return held.Type == item.Type && held.Index == item.Index && held.Grade == item.Grade;
  });
  if (same != _DropItem.end()) {
    same->Amount += item.Amount;
  } else {
    _DropItem.push_back(item);
  }
}

int IngameManager::GetDropItemGold() const {
  const auto gold = std::ranges::find(_DropItem, eItem::Gold, &Item::Type);
  return gold == _DropItem.end() ? 0 : gold->Amount;
}

void IngameManager::StartFieldItem() {
  for (const FloorFieldItemData* row : DataManager::getInstance().GetFloorFieldItem(_CurrentFloorIndex)) {
    _FieldItem.emplace_back(*row);
  }
}

void IngameManager::GameRoutineFieldItem() {
  for (size_t i = 0; i < _FieldItem.size(); ++i) _FieldItem[i].GameRoutine();
}

void IngameManager::GetFieldItem(int index) {
  for (FieldItem& schedule : _FieldItem) {
    if (schedule._Index == index) schedule.GetFieldItem();
  }
}

}  // namespace pellido
