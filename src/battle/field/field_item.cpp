#include "battle/field/field_item.h"

#include "foundation/data/floor_data.h"

namespace pellido {

FieldItem::FieldItem(const FloorFieldItemData& row) : _Index(row.Index) {}

// The schedule's pickups arrive with the arena's pickups; until then a schedule places none.
void FieldItem::GameRoutine() {}
void FieldItem::GetFieldItem() {}

}  // namespace pellido
