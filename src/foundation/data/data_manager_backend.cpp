// Where the table store meets the backend: the start-up load, which takes over the server tables and reports its
// progress, and the rules that read the game clock, the backend's corrected "now". They sit apart so that the
// store's own tests, which pass their own "now", never need a backend.
#include "backend/backend_manager.h"
#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"

namespace pellido {
namespace {

DateTime Now() { return Quenda::Backend::BackendManager::DateTimeNow(); }

}  // namespace

void DataManager::GetChartAll() {
  if (_IsPulled()) return;
  LoadTables();
  SDKManager::getInstance().SendEvent("Loading:Progress:PullJsonFinish");
  Quenda::Backend::BackendManager& backend = *Quenda::Backend::BackendManager::Instance();
  TakeServerTables(backend.DueDateRewardData, backend.EventSurgerySeason);
  SDKManager::getInstance().SendEvent("Loading:Progress:PullChartFinish");
  _IsPulled() = true;
}

bool ShopData::IsSale() const { return IsSale(Now()); }
bool AttendanceData::IsActive() const { return IsActive(Now()); }
bool EventSurgerySeasonData::IsActiveSeason() const { return IsActiveSeason(Now()); }
bool DataManager::IsUnlockFloorDate(int floor) const { return IsUnlockFloorDate(floor, Now()); }
std::vector<const AttendanceData*> DataManager::GetAttendanceLimitedList(int type) const {
  return GetAttendanceLimitedList(type, Now());
}

}  // namespace pellido
