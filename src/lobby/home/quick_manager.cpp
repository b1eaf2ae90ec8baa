#include "lobby/home/quick_manager.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

UIManager& Screens() { return UIManager::getInstance(); }

}  // namespace

void QuickManager::Quick(ePanelId type) {
  switch (type) {
    case ePanelId::Growth:
    case ePanelId::Lobby:
    case ePanelId::EquipmentSelect:
    case ePanelId::Skin:
    case ePanelId::Merge:
      // A screen still to come in this build answers as its lobby button does.
      if (!Screens().GetUIPanel<UIPanel>(type)) return Screens().ShowErrorMessage(Tr("System/Wait_Update"));
      Screens().OpenPanel(type);
      break;
    default: break;
  }
}

void QuickManager::Quick(UIShopPanel::eShopType type) {
  Screens().OpenPanel(ePanelId::Shop);
  Start(QuickRoutine(type));
}

// Runs here rather than on the screen that asked, which the switch has just closed.
Routine QuickManager::QuickRoutine(UIShopPanel::eShopType type) {
  co_await Seconds(UIPanel::FadeTime);
  if (auto* shop = Screens().GetUIPanel<UIShopPanel>(ePanelId::Shop)) shop->GoToContent(type);
}

// Missions that a run advances close the missions popup over the lobby, where Start is.
void QuickManager::Quick(eDailyMission type) {
  switch (type) {
    case eDailyMission::UseAp:
    case eDailyMission::KillEnemyCount: Screens().ReturnAddedPanel(); break;
    case eDailyMission::UseGold:
    case eDailyMission::UpgradeEquipment: Quick(ePanelId::EquipmentSelect); break;
    case eDailyMission::GetEquipment:
    case eDailyMission::BuyEquipmentBox: Quick(UIShopPanel::eShopType::EquipmentBox); break;
    default: break;
  }
}

void QuickManager::Quick(eAchievement type) {
  switch (type) {
    case eAchievement::UpgradeEquipment: Quick(ePanelId::EquipmentSelect); break;
    case eAchievement::MergeEquipment: Quick(ePanelId::Merge); break;
    case eAchievement::PlayerLevel:
    case eAchievement::KillEnemyCount:
    case eAchievement::ClearFloor: Screens().ReturnAddedPanel(); break;
    case eAchievement::GetSkin: Quick(ePanelId::Skin); break;
    case eAchievement::UpgradeGrowth: Quick(ePanelId::Growth); break;
    case eAchievement::ButLoyalEuipmentBox: Quick(UIShopPanel::eShopType::EquipmentBox); break;
    default: break;
  }
}

// The event missions screen is a whole screen, so a run's missions switch to the lobby instead.
void QuickManager::Quick(eEventMission type) {
  switch (type) {
    case eEventMission::UseAp:
    case eEventMission::KillEnemyCount:
    case eEventMission::ClearFloor: Quick(ePanelId::Lobby); break;
    case eEventMission::BuyEquipmentBox: Quick(UIShopPanel::eShopType::EquipmentBox); break;
    case eEventMission::UpgradeEquipment:
    case eEventMission::GameStartWithEquipment: Quick(ePanelId::EquipmentSelect); break;
    case eEventMission::GameStartWithSkin: Quick(ePanelId::Skin); break;
    default: break;
  }
}

}  // namespace pellido
