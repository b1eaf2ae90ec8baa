#include "backend/game_links.h"

#include <boost/describe/enum_from_string.hpp>
#include <charconv>

#include "engine/core/json_asset.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "services/preferences/preference_store.h"

namespace pellido::Quenda::Backend {
namespace {

struct Screens {
  bool isConfirmKept = false;
};

GameDataManager& SavedState() { return GameDataManager::getInstance(); }

}  // namespace

eItem ItemTypeOf(const std::string& text) {
  eItem type = eItem::None;
  if (!text.empty() && boost::describe::enum_from_string(text.c_str(), type)) return type;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return eItem::None;
  bool isMember = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<eItem>>(
      [&](auto member) { isMember = isMember || static_cast<int>(member.value) == number; });
  return isMember ? static_cast<eItem>(number) : eItem::None;
}

namespace Game {

bool IsSavedStateLoaded() { return GameDataManager::_IsPulled(); }
void ReadSavedState() { SavedState().GetGameDataAll(); }
void WriteSavedState() { SavedState().SaveGameDataAll(); }
void AddPlayTime(int64_t seconds) { SavedState()._SaveData.PlayTime += seconds; }

Progress LocalProgress() {
  const SaveData& data = SavedState()._SaveData;
  return {data.PlayTime, data.ClearedWave, data.Level, data.Exp};
}

std::optional<Progress> ParseProgress(const std::string& saveDataJson) {
  const Json json = Json::parse(saveDataJson, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const SaveData fresh;
  Progress progress{fresh.PlayTime, fresh.ClearedWave, fresh.Level, fresh.Exp};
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
  static const std::vector<std::string> columns(GameDataManager::RemoteGameDataColumns.begin(),
                                                GameDataManager::RemoteGameDataColumns.end());
  return columns;
}

void OverrideLocalSaveData(const Param& remoteData, const std::function<void(bool)>& onComplete) {
  SavedState().OverrideLocalSaveData(remoteData, onComplete);
}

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

// Until the lobby's screen manager is there, the main scene has no dialogs, toasts or cover to show.
void OpenNetworkCover() {}
void CloseNetworkCover() {}
void ShowToast(const std::string& text) { Log::Info("[Toast] {}", text); }

bool OpenConfirmSingle(const std::string& title, const std::string& content, Action /*onClick*/) {
  if (AppState<Screens>().isConfirmKept) return false;
  Log::Info("[Confirm] {} / {}", title, content);
  return true;
}

void OpenConfirmDouble(const std::string& title, const std::string& content, Action /*onConfirm*/,
                       Action /*onCancel*/) {
  Log::Info("[Confirm] {} / {}", title, content);
}

void KeepConfirm() { AppState<Screens>().isConfirmKept = true; }

}  // namespace Game
}  // namespace pellido::Quenda::Backend
