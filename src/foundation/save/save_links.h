// What the saved state asks of the rest of the game: analytics, the save queue, reminders, badges and screens.
// Screen and badge calls are skipped outside the main scene: the first daily update runs before it exists, and
// reaching for a screen manager then would make an empty one that displaces the real one.
#pragma once

#include <string>

#include "backend/ga_event_id.h"
#include "foundation/ui/panel_id.h"

namespace pellido {

enum class eItem;
enum class eMissionType;

namespace save_links {

void SendEvent(const std::string& evnt);
void SendEvent(eItem item, int amount, eGAEventId evnt);
// An asynchronous full save with a server backup.
void SaveAsync();
void RegisterEnergyNotification(int seconds);

// The main scene's screen manager has registered its panels.
bool AreScreensReady();
// The badges of the mission screen's tab of that type, of its lobby button and of the lobby's tab.
void RefreshMissionBadges(eMissionType type);
// The badges of a newly unlocked floor.
void RefreshFloorBadges();
// The new-piece badges, after the list of unseen equipment changed.
void RefreshNewEquipmentBadges();
// Marks the event board's view to be rebuilt, after the saved board was replaced.
void ResetEventBoardView();
bool IsTutorialRunning();
void OpenLevelUpPanel(int fromLevel, int toLevel);
void ShowErrorMessage(const std::string& termKey);
bool IsContainsPanelId(ePanelId id);
// Fills the deal popup with the product and opens it over the current screen.
void OpenDealPopup(int productId);

}  // namespace save_links
}  // namespace pellido
