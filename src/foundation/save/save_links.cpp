#include "foundation/save/save_links.h"

#include "foundation/save/daily_time_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/singleton.h"
#include "story/tutorial_manager.h"

namespace pellido::save_links {

// Until the backend and the screen framework land these go nowhere.
void SendEvent(const std::string&) {}
void SendEvent(eItem, int, eGAEventId) {}
void SaveAsync() {}
void RegisterEnergyNotification(int) {}

}  // namespace pellido::save_links

namespace pellido {
// The backend's clock is the device's until it has measured its gap to the server.
DateTime ServerNow() { return DeviceClock().Now(); }
}  // namespace pellido

namespace pellido::save_links {

bool IsMainScene() { return Scenes().Active().index == kMainScene; }
bool AreScreensReady() { return IsMainScene(); }
void RefreshMissionBadges(eMissionType) {}
void RefreshFloorBadges() {}
void ResetEventBoardView() {}

bool IsTutorialRunning() {
  const auto* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_IsTutorial;
}
void OpenLevelUpPanel(int, int) {}
void ShowErrorMessage(const std::string&) {}
bool IsContainsPanelId(ePanelId) { return false; }
void OpenDealPopup(int) {}

}  // namespace pellido::save_links
