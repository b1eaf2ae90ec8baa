/*
 * Keeps a badge's dot in step with the last result that AlertManager holds for its kind. While
 * shown, a badge is registered as a listener; results reach SetActiveAlert, which some subclasses
 * narrow to one cell's piece, skin or floor before the base switches the dot. Some badges also
 * hook item changes, or poll, to ask the manager for a new result.
 */
#include "foundation/ui/ui_alert.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/readiness.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

constexpr int kPrologueDone = 6;

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

UIAlert::UIAlert(eAlert type, Node& dot) : _AlertType(type), _AlertObj(dot) {}

bool UIAlert::IsReady() {
  // The load check comes first, so the tutorial level is not read before the saved state has
  // arrived. Levels 0 to 5 still count as the prologue.
  return Readiness::IsLoaded() && GameDataManager::getInstance()._TutorialData.PrologLevel >= kPrologueDone;
}

void UIAlert::OnCreated() {
  _AlertObj.Hide();
  isActive_ = false;
  WaitForFirstRefresh();
}

// Delayed calls rather than a routine: the tutorial may hide the badge long before the prologue ends. A refresh
// while hidden would reach nobody, so the first one also waits for the badge to be on screen.
void UIAlert::WaitForFirstRefresh() {
  if (!IsReady() || !node().IsShown()) {
    CallLater(0, [this] { WaitForFirstRefresh(); });
    return;
  }
  FirstRefresh();
}

void UIAlert::FirstRefresh() { AlertManager::getInstance().RefreshListener(_AlertType); }

void UIAlert::OnShown() {
  listener_ = AlertManager::getInstance().AddListener(
      _AlertType, IfAlive(*this, [this](bool isActive) { SetActiveAlert(isActive); }));
  // A screen refreshes its kinds as it is shown, before the badges inside it are; they take that news here, as they
  // take any refresh made while they were hidden.
  ReapplyLastState();
  RefreshEnable();
}

void UIAlert::OnHidden() {
  // The manager may already be gone, in which case there is no list to leave.
  if (AlertManager* alerts = AlertManager::FindInstance()) alerts->RemoveListener(_AlertType, listener_);
  RefreshDisable();
}

void UIAlert::SetActiveAlert(bool isActive) {
  // A result that repeats the dot's present state stops here, so only a change touches the node.
  if (_AlertObj.IsShownSelf() == isActive) return;
  _AlertObj.SetShown(isActive);
  isActive_ = isActive;
}

void UIAlert::ReapplyLastState() {
  // Takes the stored result instead of asking for a refresh. SetActiveAlert is virtual, so a
  // cell's own filter applies to it as well.
  if (const AlertManager* alerts = AlertManager::FindInstance(); alerts && IsReady())
    SetActiveAlert(alerts->IsLastActive(_AlertType));
}

bool UIAlert_Ability_LobbyBar::IsActiveAlert() { return AlertManager::IsAlertActive(eAlert::Ability_LobbyBar); }

void UIAlert_Ability_LobbyBar::RefreshEnable() {
  GameDataManager::getInstance().OnAddElementListener.Connect(*this, [](eItem item) {
    if (item == eItem::Gold || item == eItem::ScrollNormalSkillUp || item == eItem::ScrollSpecialSkillUp)
      AlertManager::getInstance().RefreshListener(eAlert::Ability_LobbyBar);
  });
}

void UIAlert_Ability_LobbyBar::RefreshDisable() {
  if (GameDataManager* save = GameDataManager::FindInstance()) save->OnAddElementListener.Disconnect(*this);
}

bool UIAlert_Character_LobbyBar::IsActiveAlert() { return AlertManager::IsAlertActive(eAlert::Character_LobbyBar); }

void UIAlert_Character_LobbyBar::RefreshEnable() {
  GameDataManager::getInstance().OnAddElementListener.Connect(*this, [](eItem item) {
    if (item != eItem::Skin) return;
    // The skin cells and the tab follow separate kinds, so one new skin has to refresh both.
    AlertManager::getInstance().RefreshListener(eAlert::Character_SkinNew);
    AlertManager::getInstance().RefreshListener(eAlert::Character_LobbyBar);
  });
}

void UIAlert_Character_LobbyBar::RefreshDisable() {
  if (GameDataManager* save = GameDataManager::FindInstance()) save->OnAddElementListener.Disconnect(*this);
}

bool UIAlert_Shop_LobbyBar::IsActiveAlert() { return AlertManager::IsAlertActive(eAlert::Shop_LobbyBar); }

Routine UIAlert_Shop_LobbyBar::Watch() {
  co_await Until(IsReady);
  while (true) {
    // Compares the dot with the rule, so a refresh goes out only on a difference and not on every
    // frame.
    if (_IsActive() != IsActiveAlert()) AlertManager::getInstance().RefreshListener(eAlert::Shop_LobbyBar);
    co_await NextFrame();
  }
}

bool UIAlert_Character_EquipNew::IsActiveAlert() { return AlertManager::IsAlertActive(eAlert::Character_EquipNew); }

void UIAlert_Character_EquipNew::SetEquipmentKey(std::string key) {
  _EquipmentKey = std::move(key);
  ReapplyLastState();
}

void UIAlert_Character_EquipNew::SetActiveAlert(bool isActive) {
  // An active kind does not say which piece is meant. With "a" and "b" in the list, the cell of
  // "b" lights and the cell of "c" stays dark.
  UIAlert::SetActiveAlert(isActive && Contains(GameDataManager::getInstance()._ViewEquipmentKey, _EquipmentKey));
}

void UIAlert_Home_FloorSelect::SetFloorIndex(int index) {
  _FloorIndex = index;
  ReapplyLastState();
}

void UIAlert_Home_FloorSelect::SetActiveAlert(bool isActive) {
  const int floor = services::HashedPrefs().GetInt(AlertManager::kReadyUnlockFloor);
  // A stored floor of 0 is ruled out, or it would match a cell whose index is still the default 0.
  // With 4 stored, cell 4 lights once the server's time allows that floor, and cell 3 stays dark.
  UIAlert::SetActiveAlert(isActive && floor > 0 && floor == _FloorIndex &&
                          DataManager::getInstance().IsUnlockFloorDate(floor, ServerNow()));
}

bool UIAlert_Character_SkinNew::IsActiveAlert() { return AlertManager::IsAlertActive(eAlert::Character_SkinNew); }

void UIAlert_Character_SkinNew::SetSkinIndex(int index) {
  _SkinIndex = index;
  ReapplyLastState();
}

void UIAlert_Character_SkinNew::SetActiveAlert(bool isActive) {
  UIAlert::SetActiveAlert(isActive && Contains(GameDataManager::getInstance()._ViewSkinIndex, _SkinIndex));
}

}  // namespace pellido
