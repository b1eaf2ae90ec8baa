// The rules that read the game's clock and the saved state. The rows' own forms take "now" or a count, so the store's
// tests pass their own; these are the forms the game calls.
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {

bool ShopData::IsSale() const { return IsSale(ServerNow()); }

bool ShopData::IsPurchased() const {
  if (BuyLimit == 0) return false;
  const ShopItemData* record = GameDataManager::getInstance()._ShopItems.Find(ProductId);
  return record && IsPurchased(record->BuyCount);
}

bool AttendanceData::IsActive() const { return IsActive(ServerNow()); }
bool EventSurgerySeasonData::IsActiveSeason() const { return IsActiveSeason(ServerNow()); }
bool DataManager::IsUnlockFloorDate(int floor) const { return IsUnlockFloorDate(floor, ServerNow()); }
std::vector<const AttendanceData*> DataManager::GetAttendanceLimitedList(int type) const {
  return GetAttendanceLimitedList(type, ServerNow());
}

}  // namespace pellido
