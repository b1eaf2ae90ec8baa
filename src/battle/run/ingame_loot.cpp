// The run's loot tally, the drop rolls of dying enemies and the floor's field-item schedules.
#include "battle/field/field_item.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/item.h"

namespace pellido {
namespace {

constexpr int kDrawMin = 1, kDrawEnd = 100;  // 1 to 99: a chance of 99 always drops, 0 never
constexpr float kScatter = 0.2f;             // drops of one enemy do not lie on top of each other

bool IsEquipment(eItem type) { return type >= eItem::EquipmentHairPart && type <= eItem::Equipment; }

}  // namespace

// Every row is rolled by itself, so one enemy can leave several things.
void IngameManager::RandomDropItem(int enemyIndex, bool isBoss, Vec2 position) {
  const auto rows = DataManager::getInstance().GetFloorDropItem(_CurrentFloorIndex, _CurrentWaveIndex, enemyIndex);
  ObjectManager* objects = ObjectManager::FindInstance();
  if (rows.empty() || !objects) return;
  const PlayerManager* players = PlayerManager::FindInstance();
  const float bossBonus = players ? players->GetPlayer()._OverallBossDropEquipRate : 0;
  for (const FloorDropItemData* row : rows) {
    if (row->Status == 0) continue;
    const float chance = static_cast<float>(row->Percentage) + (isBoss && IsEquipment(row->ItemType) ? bossBonus : 0);
    if (chance < static_cast<float>(Rng().Range(kDrawMin, kDrawEnd))) continue;
    const float dx = Rng().Range(-kScatter, kScatter);
    const float dy = Rng().Range(-kScatter, kScatter);
    objects->CreateDropItem(*row, position + Vec2{dx, dy});
  }
}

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
