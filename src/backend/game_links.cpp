/*
 * Forwards the backend layer's requests to the saved state, the game tables, the preference stores
 * and the user interface, adding parsing, defaults and null checks. The saved state and the tables
 * are reached through getInstance, while the screens are looked up anew on each call and skipped
 * when there is no manager. ParseProgress and LocalProgress bring a backend row and the device's
 * state into the same form, so that they can be compared.
 */
#include "backend/game_links.h"

#include <boost/describe/enum_from_string.hpp>
#include <charconv>

#include "engine/core/json_asset.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"
#include "services/preferences/preference_store.h"

namespace pellido::Quenda::Backend {
namespace {

GameDataManager& SavedState() { return GameDataManager::getInstance(); }

}  // namespace

// The text is tried as a member name first, then as a whole decimal number. "2" gives the member
// numbered 2, if there is one; "2x" leaves a character unread and gives None, as do " 2", "+2" and
// an empty text.
eItem ItemTypeOf(const std::string& text) {
  eItem type = eItem::None;
  if (!text.empty() && boost::describe::enum_from_string(text.c_str(), type)) return type;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return eItem::None;
  // A cast would accept any number, even one that belongs to no member, so the number is first
  // compared with each described member of eItem.
  bool isMember = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<eItem>>(
      [&](auto member) { isMember = isMember || static_cast<int>(member.value) == number; });
  return isMember ? static_cast<eItem>(number) : eItem::None;
}

namespace Game {

bool IsSavedStateLoaded() { return GameDataManager::_IsPulled(); }
void ReadSavedState() { SavedState().GetGameDataAll(); }
void WriteSavedState() { SavedState().SaveGameDataAll(); }
// Changes the value in memory only; WriteSavedState puts it on the device.
void AddPlayTime(int64_t seconds) { SavedState()._SaveData.PlayTime += seconds; }

Progress LocalProgress() {
  const SaveData& data = SavedState()._SaveData;
  // The values follow the member order of Progress. Swapping Level and Exp here or in
  // ParseProgress would still compile and would spoil the comparison of the two.
  return {data.PlayTime, data.ClearedWave, data.Level, data.Exp};
}

std::optional<Progress> ParseProgress(const std::string& saveDataJson) {
  // With exceptions switched off, malformed text gives a discarded value, which is no object, so
  // it ends in the same empty answer as a JSON array or number.
  const Json json = Json::parse(saveDataJson, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const SaveData fresh;
  Progress progress{fresh.PlayTime, fresh.ClearedWave, fresh.Level, fresh.Exp};
  // An absent member takes its default, but one of the wrong type throws. {"PlayTime": 50} gives
  // 50 and a new player's other values, while {"Level": "7"} makes the whole result empty.
  try {
    progress.PlayTime = json.value("PlayTime", progress.PlayTime);
    progress.ClearedWave = json.value("ClearedWave", progress.ClearedWave);
    progress.Level = json.value("Level", progress.Level);
    progress.Exp = json.value("Exp", progress.Exp);
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return progress;
}

std::optional<Param> RemoteParam() { return SavedState().GetGameDataParamToBackupRemotely(); }

const std::vector<std::string>& RemoteColumns() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<std::string> columns(GameDataManager::RemoteGameDataColumns.begin(),
                                                GameDataManager::RemoteGameDataColumns.end());
  return columns;
}

void OverrideLocalSaveData(const Param& remoteData, const std::function<void(bool)>& onComplete) {
  SavedState().OverrideLocalSaveData(remoteData, onComplete);
}

void RestoreUnreadableBlocks(const Param& remoteData) { SavedState().RestoreUnreadableBlocks(remoteData); }

bool IsPrevUser() { return SavedState().IsPrevUser(); }
void ResetSavedState() { SavedState().ResetGameDataAll(); }
void ClearLocalSaveData() { SavedState().ClearLocalSaveData(); }
std::string Nickname() { return SavedState().GetNickname(); }

int GetPreference(const std::string& key, int fallback) { return services::HashedPrefs().GetInt(key, fallback); }
std::string GetPreference(const std::string& key, const std::string& fallback) {
  return services::HashedPrefs().GetString(key, fallback);
}
void SetPreference(const std::string& key, int value) { services::HashedPrefs().SetInt(key, value); }
void SetPreference(const std::string& key, const std::string& value) { services::HashedPrefs().SetString(key, value); }

// The accessors above use only the hashed store; the plain one holds preferences too and is
// emptied with it.
void DeleteAllPreferences() {
  services::PlayerPrefs().DeleteAll();
  services::HashedPrefs().DeleteAll();
}

void SavePreferences() {
  services::PlayerPrefs().Save();
  services::HashedPrefs().Save();
}

void LoadTables() { DataManager::getInstance().GetChartAll(); }
bool AreTablesLoaded() { return DataManager::_IsPulled(); }
int LoginAlarmCount() { return DataManager::getInstance()._GlobalConfigData.LoginAlarmCount; }

// The shared dialogs live in the main scene; elsewhere there is no manager to show them.
UIConfirmPanel* ConfirmPanel() {
  // Callers must check for null, and should ask again each time instead of keeping the pointer
  // across a change of scene.
  UIManager* screens = UIManager::FindInstance();
  return screens ? screens->GetUIPanel<UIConfirmPanel>(ePanelId::Confirm) : nullptr;
}

void OpenNetworkCover() {
  if (UIManager* screens = UIManager::FindInstance()) screens->OpenPanelImmediate(ePanelId::Loading);
}

void CloseNetworkCover() {
  if (UIManager* screens = UIManager::FindInstance()) screens->ClosePanelImmediate(ePanelId::Loading);
}

void ShowToast(const std::string& text) {
  if (UIManager* screens = UIManager::FindInstance()) screens->ShowErrorMessage(text);
}

bool OpenConfirmSingle(const std::string& title, const std::string& content, Action onClick) {
  UIConfirmPanel* confirm = ConfirmPanel();
  // A missing panel also answers false. In both cases onClick is dropped without being run, so a
  // caller that depends on it must look at the result.
  if (!confirm || confirm->_ignoreOpenPanel) return false;
  confirm->OpenPanelSingle(title, content, std::move(onClick));
  return true;
}

// Gives no answer: without a panel both actions are dropped and neither runs.
void OpenConfirmDouble(const std::string& title, const std::string& content, Action onConfirm, Action onCancel) {
  if (UIConfirmPanel* confirm = ConfirmPanel())
    confirm->OpenPanelDouble(title, content, std::move(onConfirm), std::move(onCancel));
}

void CloseConfirm() {
  if (UIConfirmPanel* confirm = ConfirmPanel()) confirm->ClosePanel();
}

// Open the final dialog before this call, because OpenConfirmSingle turns down new dialogs once
// the panel ignores them.
void KeepConfirm() {
  if (UIConfirmPanel* confirm = ConfirmPanel()) confirm->SetIgnoreOpenPanel(true);
}

}  // namespace Game
}  // namespace pellido::Quenda::Backend
