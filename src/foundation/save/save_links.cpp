/*
 * Carries requests from the saved state to managers that may not exist yet. Managers are looked up
 * with FindInstance, and a request that finds none is dropped without an error or a retry, so
 * callers need no checks of their own. Panels need more: Screens also waits until the manager has
 * registered them.
 */
#include "foundation/save/save_links.h"

#include "backend/backend_manager.h"
#include "backend/notification_manager.h"
#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "event/ui_event_surgery_panel.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/save_records.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_panel.h"
#include "lobby/shop/ui_purchase_deal_panel.h"
#include "story/tutorial_manager.h"

namespace pellido {

// The clock that timed deals are measured against, so a changed device clock does not move them.
DateTime ServerNow() { return Quenda::Backend::BackendManager::DateTimeNow(); }

namespace save_links {
namespace {

// The main scene's screen manager once it has registered its panels. Never a new one: outside the main scene there
// is none, and one made then would displace the real one.
UIManager* Screens() {
  UIManager* screens = UIManager::FindInstance();
  return screens && screens->_IsPulled() ? screens : nullptr;
}

void Refresh(eAlert type) {
  if (AlertManager* alerts = AlertManager::FindInstance()) alerts->RefreshListener(type);
}

}  // namespace

// Events sent before the SDK manager exists are lost; nothing here keeps them for later.
void SendEvent(const std::string& evnt) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(evnt);
}

void SendEvent(eItem item, int amount, eGAEventId evnt) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(item, amount, evnt);
}

void SaveAsync() { Quenda::Backend::SaveLoadHelper::Save(true, true); }

void RegisterEnergyNotification(int seconds) {
  if (NotificationManager* notifications = NotificationManager::FindInstance())
    notifications->RegisterEnergyNotification(seconds);
}

bool AreScreensReady() { return Screens() != nullptr; }

// Every type but DailyMission refreshes the achievement tab, EventMission included.
void RefreshMissionBadges(eMissionType type) {
  Refresh(type == eMissionType::DailyMission ? eAlert::Home_QuestTapDaily : eAlert::Home_QuestTapAchieve);
  Refresh(eAlert::Home_QuestBtn);
  Refresh(eAlert::Home_LobbyBar);
}

void RefreshFloorBadges() {
  Refresh(eAlert::Home_FloorUnlockDate);
  Refresh(eAlert::Home_LobbyBar);
}

void RefreshNewEquipmentBadges() { Refresh(eAlert::Character_EquipNew); }

void ResetEventBoardView() {
  if (UIManager* screens = Screens()) {
    // The panel is tested as well as the manager, since a ready manager may still return none.
    if (auto* board = screens->GetUIPanel<UIEventSurgeryPanel>(ePanelId::EventSurgery)) board->ResetTileMap();
  }
}

// Without a tutorial manager the answer is false, the same as when no tutorial is running.
bool IsTutorialRunning() {
  const auto* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_IsTutorial;
}

// A level gained outside the main scene shows no panel later either; AddExp has already stored the
// level by then.
void OpenLevelUpPanel(int fromLevel, int toLevel) {
  if (UIManager* screens = Screens()) {
    if (auto* panel = screens->GetUIPanel<UILevelUpPanel>(ePanelId::LevelUp)) panel->OpenPanel(fromLevel, toLevel);
  }
}

// Takes the key of a term, not the text to show.
void ShowErrorMessage(const std::string& termKey) {
  if (UIManager* screens = Screens()) screens->ShowErrorMessage(Terms().Get(termKey));
}

// False can mean that the panel is not there or that the screens are not ready; AreScreensReady
// tells the two apart.
bool IsContainsPanelId(ePanelId id) {
  const UIManager* screens = Screens();
  return screens && screens->IsContainsPanelId(id);
}

void OpenDealPopup(int productId) {
  UIManager* screens = Screens();
  if (!screens) return;
  // The product is set before the panel is added, so the popup does not open with the previous
  // one.
  if (auto* popup = screens->GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal)) popup->SetProduct(productId);
  screens->AddPanel(ePanelId::PurchaseDeal);
}

}  // namespace save_links
}  // namespace pellido
