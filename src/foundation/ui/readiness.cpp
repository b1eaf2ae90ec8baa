/*
 * Chains the checks, each running the one before it first, so a signed-out player counts as not
 * loaded even while pulled tables remain in memory.
 */
#include "foundation/ui/readiness.h"

#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido::Readiness {

bool IsSignedIn() {
  const auto* user = AppState<InstanceOf<Quenda::Auth::UserManager>>().instance.Get();
  return user && user->IsLoggedIn;
}

bool AreTablesLoaded() { return IsSignedIn() && DataManager::_IsPulled(); }

bool IsLoaded() { return AreTablesLoaded() && GameDataManager::_IsPulled(); }

}  // namespace pellido::Readiness
