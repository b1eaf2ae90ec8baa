// The start-up load, where the table store meets the backend: it takes over the server tables that sign-in fetched
// and reports its progress to analytics.
#include "backend/backend_manager.h"
#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"

namespace pellido {

void DataManager::GetChartAll() {
  if (_IsPulled()) return;
  LoadTables(startupSource);
  SDKManager::getInstance().SendEvent("Loading:Progress:PullJsonFinish");
  Quenda::Backend::BackendManager& backend = *Quenda::Backend::BackendManager::Instance();
  TakeServerTables(backend.DueDateRewardData, backend.EventSurgerySeason);
  SDKManager::getInstance().SendEvent("Loading:Progress:PullChartFinish");
  _IsPulled() = true;
}

}  // namespace pellido
