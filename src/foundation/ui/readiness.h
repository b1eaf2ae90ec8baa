// What screens wait for before they read the player's state. None of these makes a manager that is missing.
#pragma once

namespace pellido::Readiness {

bool IsSignedIn();
bool AreTablesLoaded();
// Signed in, and both the tables and the saved state are in memory.
bool IsLoaded();

}  // namespace pellido::Readiness
