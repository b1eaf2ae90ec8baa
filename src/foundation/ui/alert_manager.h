// The red-dot hub. Each alert kind has a rule; badges subscribe to their kind while they are shown, and whoever changes
// what a rule reads calls RefreshListener, which evaluates the rule once and tells every subscribed badge.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

enum class eAlert {
  Shop_LobbyBar = 100,
  Shop_EquipBoxBasicAds,
  Shop_EquipBoxSpecialAds,
  Shop_DailyPkgAds,

  Ability_LobbyBar = 200,
  Ability_Special,
  Ability_CommonAttack,
  Ability_CommonHp,
  Ability_CommonHpItem,
  Ability_CommonDefence,

  Home_LobbyBar = 300,
  Home_QuestBtn,
  Home_InboxBtn,
  Home_FloorBtn,
  Home_QuestTapDaily,
  Home_QuestTapAchieve,
  Home_FloorUnlockDate,

  Character_LobbyBar = 400,
  Character_EquipNew,
  Character_EquipMerge,
  Character_SkinNew,
};

struct Alert {
  bool IsActive = false;
  Signal<bool> OnRefreshAlert;
  int Type = 0;  // unused
};

class AlertManager : public Singleton<AlertManager> {
 public:
  static constexpr std::string_view kReadyUnlockFloor = "ReadyUnlockFloor";  // a hashed preference

  std::map<eAlert, std::unique_ptr<Alert>> _Alerts;

  ListenerId AddListener(eAlert type, std::function<void(bool)> action);
  void RemoveListener(eAlert type, ListenerId action);
  // Nothing when no badge has ever subscribed to the kind: no rule runs.
  void RefreshListener(eAlert type);
  static bool IsAlertActive(eAlert type);
  // The kind's state at its last refresh, without evaluating the rule again; false before the first.
  bool IsLastActive(eAlert type) const;
};

}  // namespace pellido
