// Until the saved state, the preference store, the table store and the shared dialogs are in place, the backend keeps
// the little it needs of them here, in memory, so that sign-in, saving and the start-up can run end to end.
#include "backend/game_links.h"

#include <charconv>

#include "engine/core/json_asset.h"

namespace pellido::Quenda::Backend {
namespace {

constexpr std::array kItemNames = {
    "None",
    "Gold",
    "Gem",
    "PaidGem",
    "Exp",
    "Ap",
    "NormalEquipmentTicket",
    "SpecialEquipmentTicket",
    "EquipmentHairPart",
    "EquipmentWeaponPart",
    "EquipmentAccessoryPart",
    "EquipmentTopPart",
    "EquipmentPantsPart",
    "EquipmentShoesPart",
    "EquipmentRandomPart",
    "Equipment",
    "ScrollHairPart",
    "ScrollWeaponPart",
    "ScrollAccessoryPart",
    "ScrollTopPart",
    "ScrollPantsPart",
    "ScrollShoesPart",
    "ScrollRandomPart",
    "ScrollNormalSkillUp",
    "ScrollSpecialSkillUp",
    "Skin",
    "",
    "EventUseItem",
};

const std::vector<std::string> kRemoteColumns = {
    "SaveData",
    "TutorialData",
    "SaveEquipment",
    "SaveGrowth",
    "SaveUnlockedSkins",
    "SaveShopItem",
    "SaveShopTimer",
    "SaveShopEtc",
    "WatchedFloorScenarios",
    "CollectedFloorRewards",
    "CollectedDueDateRewards",
    "AttendanceData",
    "DailyMissions",
    "Achievements",
    "EventSaveData",
    "EventMissions",
};

struct Preferences {
  Json values = Json::object();
};

struct SavedState {
  bool isPulled = false;
  Game::Progress progress;
  std::string nickname = "Pellido";
  Param blocks;  // the other fifteen columns
};

struct Device {
  Json stored = Json::object();  // what a save left on the device
};

struct Screens {
  bool isConfirmKept = false;
};

SavedState& State() { return AppState<SavedState>(); }
Preferences& Prefs() { return AppState<Preferences>(); }

Json ProgressJson(const Game::Progress& progress, const std::string& nickname) {
  return Json{{"Nickname", nickname},
              {"Level", progress.Level},
              {"Exp", progress.Exp},
              {"ClearedWave", progress.ClearedWave},
              {"PlayTime", progress.PlayTime}};
}

}  // namespace

int ItemTypeOf(const std::string& text) {
  for (size_t i = 0; i < kItemNames.size(); ++i) {
    if (!text.empty() && text == kItemNames[i]) return static_cast<int>(i);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  if (number <= 0 || number >= static_cast<int>(kItemNames.size()) || kItemNames[number][0] == '\0') return 0;
  return number;
}

namespace Game {

bool IsSavedStateLoaded() { return State().isPulled; }

void ReadSavedState() {
  if (State().isPulled) return;
  State() = {};
  const Json& stored = AppState<Device>().stored;
  if (const auto it = stored.find("SaveData"); it != stored.end()) {
    if (const auto progress = ParseProgress(it->get<std::string>())) State().progress = *progress;
  }
  for (const auto& column : kRemoteColumns) {
    if (column != "SaveData" && stored.contains(column)) State().blocks[column] = stored[column].get<std::string>();
  }
  State().isPulled = true;
}

void WriteSavedState() {
  if (!State().isPulled) return;
  Json& stored = AppState<Device>().stored;
  stored["SaveData"] = ProgressJson(State().progress, State().nickname).dump();
  for (const auto& [column, text] : State().blocks) stored[column] = text;
}

void AddPlayTime(int64_t seconds) { State().progress.PlayTime += seconds; }

Progress LocalProgress() { return State().progress; }

std::optional<Progress> ParseProgress(const std::string& saveDataJson) {
  const Json json = Json::parse(saveDataJson, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Progress progress;
  progress.PlayTime = json.value("PlayTime", progress.PlayTime);
  progress.ClearedWave = json.value("ClearedWave", progress.ClearedWave);
  progress.Level = json.value("Level", progress.Level);
  progress.Exp = json.value("Exp", progress.Exp);
  return progress;
}

std::optional<Param> RemoteParam() {
  if (!State().isPulled) return std::nullopt;
  Param param;
  for (const auto& column : kRemoteColumns) {
    if (column == "SaveData") {
      param[column] = ProgressJson(State().progress, State().nickname).dump();
    } else {
      const std::string* block = State().blocks.Find(column);
      param[column] = block ? *block : "{}";
    }
  }
  return param;
}

const std::vector<std::string>& RemoteColumns() { return kRemoteColumns; }

void OverrideLocalSaveData(const Param& remoteData, const std::function<void(bool)>& onComplete) {
  for (const auto& column : kRemoteColumns) {
    if (!remoteData.Contains(column)) return onComplete(false);
  }
  if (remoteData.size() != kRemoteColumns.size()) return onComplete(false);
  if (const auto progress = ParseProgress(remoteData.At("SaveData"))) State().progress = *progress;
  for (const auto& [column, text] : remoteData) {
    if (column != "SaveData") State().blocks[column] = text;
  }
  onComplete(true);
}

bool IsPrevUser() {
  const Json& stored = AppState<Device>().stored;
  const auto it = stored.find("SaveData");
  if (it == stored.end()) return false;
  const Json json = Json::parse(it->get<std::string>(), nullptr, false);
  return json.is_object() && !json.contains("PlayTime");
}

void ResetSavedState() { State().isPulled = false; }

void ClearLocalSaveData() {
  AppState<Device>().stored = Json::object();
  State().isPulled = false;
}

std::string Nickname() { return State().nickname; }

int GetPreference(const std::string& key, int fallback) {
  const Json& values = Prefs().values;
  const auto it = values.find(key);
  return it != values.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string GetPreference(const std::string& key, const std::string& fallback) {
  const Json& values = Prefs().values;
  const auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void SetPreference(const std::string& key, int value) { Prefs().values[key] = value; }
void SetPreference(const std::string& key, const std::string& value) { Prefs().values[key] = value; }

void DeleteAllPreferences() {
  Prefs().values = Json::object();
  // The saved blocks live among the preferences.
  AppState<Device>().stored = Json::object();
}

void SavePreferences() {}

void LoadTables() {}
bool AreTablesLoaded() { return true; }
int LoginAlarmCount() { return 1440; }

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
