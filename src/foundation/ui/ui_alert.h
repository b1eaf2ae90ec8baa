// A red dot that follows one alert kind. It listens only while shown, takes the kind's latest state when it is shown,
// and makes its own first evaluation once the player is signed in, everything is loaded and the prologue is over.
#pragma once

#include "foundation/ui/alert_manager.h"
#include "foundation/ui/kit.h"

namespace pellido {

class UIAlert : public Component {
 public:
  // `dot` is the badge's picture; it starts hidden.
  UIAlert(eAlert type, Node& dot);

  eAlert _AlertType;
  Node& _AlertObj;

  bool _IsActive() const { return isActive_; }
  virtual void RefreshEnable() {}
  virtual void RefreshDisable() {}
  virtual void SetActiveAlert(bool isActive);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  static bool IsReady();
  // A pooled cell that now shows another piece, skin or floor filters the kind's last state again.
  void ReapplyLastState();
  // The first evaluation once everything is ready: a refresh of the kind for every badge that follows it.
  virtual void FirstRefresh();

 private:
  void WaitForFirstRefresh();

  ListenerId listener_ = 0;
  bool isActive_ = false;
};

// The growth tab: a change of gold or of skill-up scrolls can make an upgrade affordable.
class UIAlert_Ability_LobbyBar : public UIAlert {
 public:
  explicit UIAlert_Ability_LobbyBar(Node& dot) : UIAlert(eAlert::Ability_LobbyBar, dot) {}
  static bool IsActiveAlert();
  void RefreshEnable() override;
  void RefreshDisable() override;
};

// The equipment tab: a new skin lights it.
class UIAlert_Character_LobbyBar : public UIAlert {
 public:
  explicit UIAlert_Character_LobbyBar(Node& dot) : UIAlert(eAlert::Character_LobbyBar, dot) {}
  static bool IsActiveAlert();
  void RefreshEnable() override;
  void RefreshDisable() override;
};

// The shop tab checks its rule every frame while shown, so advert cool-downs light it the moment they pass.
class UIAlert_Shop_LobbyBar : public UIAlert {
 public:
  explicit UIAlert_Shop_LobbyBar(Node& dot) : UIAlert(eAlert::Shop_LobbyBar, dot) {}
  static bool IsActiveAlert();
  void RefreshEnable() override { watch_ = Start(Watch()); }

 private:
  Routine Watch();
  RoutineHandle watch_;
};

// The badges of one list cell, which show the dot only for their own piece, skin or floor.
class UIAlert_Character_EquipNew : public UIAlert {
 public:
  explicit UIAlert_Character_EquipNew(Node& dot) : UIAlert(eAlert::Character_EquipNew, dot) {}
  std::string _EquipmentKey;
  static bool IsActiveAlert();
  void SetEquipmentKey(std::string key);
  void SetActiveAlert(bool isActive) override;

 protected:
  // A list opened on many new pieces makes a cell each; were each to refresh the kind, every cell would filter the
  // unseen list again for each of them. A cell's own first look tells nobody else anything new.
  void FirstRefresh() override { SetActiveAlert(IsActiveAlert()); }
};

class UIAlert_Character_SkinNew : public UIAlert {
 public:
  explicit UIAlert_Character_SkinNew(Node& dot) : UIAlert(eAlert::Character_SkinNew, dot) {}
  int _SkinIndex = 0;
  static bool IsActiveAlert();
  void SetSkinIndex(int index);
  void SetActiveAlert(bool isActive) override;
};

// The floor list's badge: on the cell of the floor that has just opened.
class UIAlert_Home_FloorSelect : public UIAlert {
 public:
  explicit UIAlert_Home_FloorSelect(Node& dot) : UIAlert(eAlert::Home_FloorUnlockDate, dot) {}
  int _FloorIndex = 0;
  void SetFloorIndex(int index);
  void SetActiveAlert(bool isActive) override;
};

// The badges that hold no state: each is its kind, and its rule is the kind's rule.
template <eAlert Kind>
class UIAlertOf : public UIAlert {
 public:
  explicit UIAlertOf(Node& dot) : UIAlert(Kind, dot) {}
  static bool IsActiveAlert() { return AlertManager::IsAlertActive(Kind); }
};

using UIAlert_Shop_EquipBoxBasicAds = UIAlertOf<eAlert::Shop_EquipBoxBasicAds>;
using UIAlert_Shop_EquipBoxSpecialAds = UIAlertOf<eAlert::Shop_EquipBoxSpecialAds>;
using UIAlert_Shop_DailyPkgAds = UIAlertOf<eAlert::Shop_DailyPkgAds>;
using UIAlert_Ability_Special = UIAlertOf<eAlert::Ability_Special>;
using UIAlert_Ability_CommonAttack = UIAlertOf<eAlert::Ability_CommonAttack>;
using UIAlert_Ability_CommonHp = UIAlertOf<eAlert::Ability_CommonHp>;
using UIAlert_Ability_CommonHpItem = UIAlertOf<eAlert::Ability_CommonHpItem>;
using UIAlert_Ability_CommonDefence = UIAlertOf<eAlert::Ability_CommonDefence>;
using UIAlert_Home_LobbyBar = UIAlertOf<eAlert::Home_LobbyBar>;
using UIAlert_Home_QuestBtn = UIAlertOf<eAlert::Home_QuestBtn>;
using UIAlert_Home_InboxBtn = UIAlertOf<eAlert::Home_InboxBtn>;
using UIAlert_Home_QuestTapDaily = UIAlertOf<eAlert::Home_QuestTapDaily>;
using UIAlert_Home_QuestTapAchieve = UIAlertOf<eAlert::Home_QuestTapAchieve>;
using UIAlert_Home_FloorUnlockDate = UIAlertOf<eAlert::Home_FloorUnlockDate>;
using UIAlert_Character_EquipMerge = UIAlertOf<eAlert::Character_EquipMerge>;

// A red dot in the top-right corner of `parent`, moved by `offset`, lit by a badge of kind `Badge` (a plain UIAlert
// takes its eAlert first). Added last, so that it draws over what `parent` already holds.
template <class Badge, class... Kind>
Badge& AddAlert(Node& parent, Vec2 offset, Kind... kind) {
  Node& holder = parent.AddChild("Alert").Fill();
  return holder.Add<Badge>(kind..., Kit::AddDot(holder, offset));
}

}  // namespace pellido
