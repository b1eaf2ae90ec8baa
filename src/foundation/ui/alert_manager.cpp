#include "foundation/ui/alert_manager.h"

#include "backend/backend_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "lobby/equipment/equipment_rules.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

DateTime Now() { return ServerNow(); }

// A box's advert is ready once more than its cool-down has passed since the last advert draw.
bool EquipBoxAds(int serial) {
  const ShopEquipmentBoxData* box = DataManager::getInstance()._DicShopEquipmentBoxData.Find(serial);
  if (!box) return false;
  const double since = (Now() - GameDataManager::getInstance().GetShopEquipmentBoxAdsTime(serial)).TotalSeconds();
  return since > box->RaffleAdCoolTime * 3600.0;
}

bool DailyPkgAds() { return GameDataManager::getInstance().GetFreeGemAdsTime().Date() != Now().Date(); }

// The next growth row of a place is affordable and, once the growth tutorial has begun, not above the player's level.
bool Growth(int place) {
  const GameDataManager& save = GameDataManager::getInstance();
  int next = place * 1000 + 200001;
  int highest = -1;
  for (const int key : save._Growth) {
    if ((key % 100000) / 1000 == place) highest = std::max(highest, key);
  }
  if (highest >= 0) next = highest + 1;
  const GrowthData* row = DataManager::getInstance()._DicGrowthData.Find(next);
  if (!row || row->Status != 1) return false;
  const bool affordable =
      save.GetElement(row->CostType) >= row->CostAmount && save.GetElement(row->ScrollType) >= row->ScrollAmount;
  const bool locked = save._TutorialData.GrowthTutoLevel != 0 && save._SaveData.Level < row->RequireLevel;
  return affordable && !locked;
}

template <class Kind>
bool Claimable(const OrderedMap<Kind, MissionSaveData>& missions) {
  return std::ranges::any_of(missions, [](const auto& entry) {
    const MissionSaveData& mission = entry.second;
    return !mission.IsAchieve && mission.AchieveValue >= mission.AchieveCondition;
  });
}

// Some owned piece has enough unlevelled material of the kind its grade asks for, by the merge screen's own rule.
bool EquipMerge() {
  const EquipmentRules::MaterialCounter counter;
  return std::ranges::any_of(GameDataManager::getInstance()._Equipment,
                             [&counter](const auto& entry) { return counter.IsMergeAble(entry.second); });
}

// The floor that the last won run unlocked before its date; 0 when there is none.
int ReadyUnlockFloor() { return services::HashedPrefs().GetInt(AlertManager::kReadyUnlockFloor); }

// A floor that a victory unlocked early has reached its date and has not been selected yet. A marker that is
// behind the unlocked floor is stale and goes.
bool FloorUnlockDate() {
  const int floor = ReadyUnlockFloor();
  const GameDataManager& save = GameDataManager::getInstance();
  if (floor <= 0 || save.GetSelectedFloor() >= floor ||
      !DataManager::getInstance().IsUnlockFloorDate(floor, ServerNow()))
    return false;
  if (floor >= save.GetUnlockedFloor()) return true;
  services::HashedPrefs().DeleteKey(AlertManager::kReadyUnlockFloor);
  return false;
}

bool InboxBtn() {
  const auto* backend = AppState<InstanceOf<Quenda::Backend::BackendManager>>().instance.Get();
  return backend && !backend->FetchedMails.empty();
}

// Every member is evaluated, not only up to the first that is on.
bool AnyOf(std::initializer_list<eAlert> members) {
  bool any = false;
  for (const eAlert member : members) any = AlertManager::IsAlertActive(member) || any;
  return any;
}

}  // namespace

ListenerId AlertManager::AddListener(eAlert type, std::function<void(bool)> action) {
  std::unique_ptr<Alert>& alert = _Alerts[type];
  if (!alert) alert = std::make_unique<Alert>();
  return alert->OnRefreshAlert.Connect(std::move(action));
}

void AlertManager::RemoveListener(eAlert type, ListenerId action) {
  const auto found = _Alerts.find(type);
  if (found != _Alerts.end()) found->second->OnRefreshAlert.Disconnect(action);
}

void AlertManager::RefreshListener(eAlert type) {
  const auto found = _Alerts.find(type);
  if (found == _Alerts.end()) return;
  Alert& alert = *found->second;
  alert.IsActive = IsAlertActive(type);
  alert.OnRefreshAlert.Emit(alert.IsActive);
}

bool AlertManager::IsLastActive(eAlert type) const {
  const auto found = _Alerts.find(type);
  return found != _Alerts.end() && found->second->IsActive;
}

bool AlertManager::IsAlertActive(eAlert type) {
  const GameDataManager& save = GameDataManager::getInstance();
  switch (type) {
    case eAlert::Shop_LobbyBar:
      return AnyOf({eAlert::Shop_EquipBoxBasicAds, eAlert::Shop_EquipBoxSpecialAds, eAlert::Shop_DailyPkgAds});
    case eAlert::Shop_EquipBoxBasicAds: return EquipBoxAds(1);
    case eAlert::Shop_EquipBoxSpecialAds: return EquipBoxAds(2);
    case eAlert::Shop_DailyPkgAds: return DailyPkgAds();
    case eAlert::Ability_LobbyBar:
      return AnyOf({eAlert::Ability_Special, eAlert::Ability_CommonAttack, eAlert::Ability_CommonHp,
                    eAlert::Ability_CommonHpItem, eAlert::Ability_CommonDefence});
    case eAlert::Ability_Special:
    case eAlert::Ability_CommonAttack:
    case eAlert::Ability_CommonHp:
    case eAlert::Ability_CommonHpItem:
    case eAlert::Ability_CommonDefence:
      return Growth(static_cast<int>(type) - static_cast<int>(eAlert::Ability_LobbyBar));
    case eAlert::Home_LobbyBar:
      return AnyOf({eAlert::Home_InboxBtn, eAlert::Home_QuestTapDaily, eAlert::Home_QuestTapAchieve,
                    eAlert::Home_FloorUnlockDate});
    case eAlert::Home_QuestBtn: return AnyOf({eAlert::Home_QuestTapDaily, eAlert::Home_QuestTapAchieve});
    case eAlert::Home_InboxBtn: return InboxBtn();
    case eAlert::Home_QuestTapDaily: return Claimable(save._DailyMissions);
    case eAlert::Home_QuestTapAchieve: return Claimable(save._Achievements);
    case eAlert::Character_LobbyBar: return AnyOf({eAlert::Character_EquipMerge, eAlert::Character_SkinNew});
    case eAlert::Home_FloorUnlockDate: return FloorUnlockDate();
    case eAlert::Character_EquipMerge: return EquipMerge();
    case eAlert::Character_EquipNew: return !save._ViewEquipmentKey.empty();
    case eAlert::Character_SkinNew: return !save._ViewSkinIndex.empty();
    default:  // the floor button never lights
      return false;
  }
}

}  // namespace pellido
