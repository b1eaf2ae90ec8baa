/*
 * Asks the account manager for the sign-in state and counts a missing manager as signed out.
 */
#include "battle/screens/hud_links.h"

#include "backend/user_manager.h"

namespace pellido::HudLinks {

bool IsSignedIn() {
  const auto* user = Quenda::Auth::UserManager::Instance();
  return user && user->IsLoggedIn;
}

}  // namespace pellido::HudLinks
