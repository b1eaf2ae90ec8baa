/*
 * Holds the player's state as named blocks and moves them between memory, the device's preferences
 * and the account's row. One walk over the blocks serves loading, encoding, replacing and
 * clearing, and a codec chosen by the block's type turns it into text and back. GetGameDataAll has
 * to run first: it raises the pulled flag, without which a full save and the remote backup do
 * nothing. Clearing or resetting lowers the flag, so that the next load reads the device again.
 */
#include "foundation/save/game_data_manager.h"

#include "foundation/save/save_json.h"
#include "foundation/save/save_links.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "services/platform.h"
#include "services/preferences/preference_store.h"

namespace pellido {
namespace {

using services::PlayerPrefs;

constexpr std::string_view kUnreadableSuffix = "_Unreadable";

// Lives in the app's state and not in the manager, so the static _IsPulled can be asked before a
// manager exists, as the daily routine does while it waits.
struct PulledFlag {
  bool value = false;
};

// How each kind of block is written and read: a record as itself, a list in its wrapper, a dictionary as the
// wrapper of its values, each value keyed by itself.
template <class T>
struct Codec {
  static std::string Write(const T& value) { return save::ToText(value); }
  static T Read(const std::string& text) {
    T fresh;
    save::FromText(text, fresh);
    return fresh;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::string Write(const std::vector<T>& list) { return save::ListText(list); }
  static std::vector<T> Read(const std::string& text) { return Codec<Serialization<T>>::Read(text).ToList(); }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  static std::string Write(const OrderedMap<Key, Value>& dictionary) { return save::DictionaryText(dictionary); }
  static OrderedMap<Key, Value> Read(const std::string& text) {
    OrderedMap<Key, Value> dictionary;
    // The key is taken from the value, so the text holds no keys of its own. The result of Add is
    // ignored, so a repeated key does not fail the load, unlike in ToDic, which throws.
    for (Value& value : Codec<std::vector<Value>>::Read(text)) dictionary.Add(static_cast<Key>(value.GetKey()), value);
    return dictionary;
  }
};

// Calls visit(key, block) for every block, in the order in which they are read.
template <class Manager, class Visit>
void ForEachBlock(Manager& data, Visit&& visit) {
  // These names are the device's keys, and the account's columns are matched against them, so
  // renaming one cuts the block off from what was saved. The manager may be const, which gives the
  // visitor read-only blocks.
  visit("SaveData", data._SaveData);
  visit("TutorialData", data._TutorialData);
  visit("SaveEquipment", data._Equipment);
  visit("SaveEquipmentSelect", data._EquipmentSelect);
  visit("SaveViewEquipmentKey", data._ViewEquipmentKey);
  visit("SaveViewSkinKey", data._ViewSkinIndex);
  visit("SaveGrowth", data._Growth);
  visit("SaveUnlockedSkins", data._UnlockedSkins);
  visit("SettingData", data._SettingData);
  visit("SaveShopItem", data._ShopItems);
  visit("SaveShopTimer", data._ShopTimers);
  visit("SaveShopEtc", data._ShopEtcData);
  visit("WatchedFloorScenarios", data._WatchedFloorScenarios);
  visit("CollectedFloorRewards", data._CollectedFloorRewards);
  visit("CollectedDueDateRewards", data._CollectedDueDateRewards);
  visit("AttendanceData", data._AttendanceData);
  visit("DailyMissions", data._DailyMissions);
  visit("Achievements", data._Achievements);
  visit("EventSaveData", data._EventSaveData);
  visit("EventMissions", data._EventMissions);
}

// The order of a full save: the settings and the event blocks, which have saves of their own, come last.
constexpr std::array<const char*, 20> kSaveOrder = {"SaveData",
                                                    "TutorialData",
                                                    "SaveEquipment",
                                                    "SaveEquipmentSelect",
                                                    "SaveViewEquipmentKey",
                                                    "SaveViewSkinKey",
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
                                                    "SettingData",
                                                    "EventSaveData",
                                                    "EventMissions"};

// What an empty column of the account's row stands for.
template <class Block>
Block EmptyColumnBlock(const GameDataManager& data) {
  // The choice goes by type alone, so a second block of one of these types would get the same
  // default. It must be made at compile time, because the branches return different types.
  if constexpr (std::is_same_v<Block, decltype(data._DailyMissions)>) {
    return data.GetDefaultDailyMissionData();
  } else if constexpr (std::is_same_v<Block, decltype(data._Achievements)>) {
    return data.GetDefaultAchievementData();
  } else if constexpr (std::is_same_v<Block, decltype(data._EventMissions)>) {
    return data.GetDefaultEventMissionData();
  } else if constexpr (std::is_same_v<Block, EventSaveData>) {
    return data.GetDefualtEventSurgeryData();
  } else {
    return Block{};
  }
}

}  // namespace

GameDataManager::GameDataManager() = default;

bool& GameDataManager::_IsPulled() { return AppState<PulledFlag>().value; }

void GameDataManager::OnCreated() {
  // Leaving the game may be the last thing the player does, so it is the moment to keep what was done.
  App::Current().onPause.Connect(*this, [](bool leaving) {
    if (leaving) save_links::SaveAsync();
  });
  // A restart builds new screens; an offer that still waits belongs to the old ones.
  Scenes().onSceneLoaded.Connect(*this, [this](const SceneInfo& scene, LoadMode) {
    if (scene.index == kSplashScene) shopDealRoutine_.Stop();
  });
}

// Encodes the one block whose name matches; a name that matches none gives empty text.
std::string GameDataManager::BlockText(const std::string& key) const {
  std::string text;
  ForEachBlock(*this, [&](std::string_view each, const auto& block) {
    if (each == key) text = Codec<std::decay_t<decltype(block)>>::Write(block);
  });
  return text;
}

void GameDataManager::WriteBlock(const std::string& key) {
  // The name has to be one that ForEachBlock visits. Otherwise empty text is stored, which the
  // next load takes for a block never saved.
  const std::string text = BlockText(key);
  Log::Info("Save : {} : {}", key, text);
  PlayerPrefs().SetString(key, text);
}

void GameDataManager::GetGameDataAll() {
  // A second call keeps the state in memory, which may be newer than the device's, until the flag
  // is lowered.
  if (_IsPulled()) return;
  unreadableBlocks_.clear();
  ForEachBlock(*this, [&](const std::string& key, auto& block) {
    using Block = std::decay_t<decltype(block)>;
    std::string text = PlayerPrefs().GetString(key);
    // A block never saved is written from its defaults and read back, so it takes the same path as
    // a saved one.
    if (text.empty()) text = Codec<Block>::Write(Block{});
    Log::Info("Load : {} : {}", key, text);
    // Caught block by block, so one damaged text costs that block and the rest still load.
    try {
      block = Codec<Block>::Read(text);
    } catch (const std::exception& error) {
      // The text stays on the device beside the block, for whoever can mend it; play goes on from the defaults.
      PlayerPrefs().SetString(key + std::string(kUnreadableSuffix), text);
      Log::Error("Saved block {} cannot be read ({}); it starts afresh and its text is kept as {}{}", key, error.what(),
                 key, kUnreadableSuffix);
      block = Block{};
      // Remembered so that RestoreUnreadableBlocks can later take just these from the account's
      // row.
      unreadableBlocks_.push_back(key);
    }
  });
  if (_UnlockedSkins.empty()) _UnlockedSkins.push_back(kDefaultSkin);
  // Writes the same value back into the settings and also hands it to the sound manager if one is
  // running.
  SetVolume(eAudioMixer::Bgm, _SettingData.VolumeBgm);
  SetVolume(eAudioMixer::Sfx, _SettingData.VolumeSfx);
  // Raised once the blocks are in place and before the event goes out, so whatever waits on the
  // flag finds loaded state.
  _IsPulled() = true;
  // Marked before sending, so a later load of the saved mark does not send the event again.
  if (_TutorialData.FirstStart == 0) {
    _TutorialData.FirstStart = 1;
    save_links::SendEvent("FirstStart");
  }
}

void GameDataManager::SaveGameDataAll() {
  // Before the load, memory holds defaults, and writing them would replace the player's saved
  // state.
  if (!_IsPulled()) return;
  try {
    // Commit is reached only when every block has been encoded and written, so a failure halfway
    // does not commit a mix of new and old blocks.
    services::PreferenceBatch batch;
    for (const char* key : kSaveOrder) WriteBlock(key);
    batch.Commit();
  } catch (const std::exception& error) {
    Log::Error("The save did not reach the device, which keeps the one before: {}", error.what());
  }
}

// Settings change on their own, so this spares encoding the other nineteen blocks.
void GameDataManager::SaveGameDataSetting() { WriteBlock("SettingData"); }

void GameDataManager::SaveGameDataEvent() {
  try {
    // The event's state and its missions are committed together, so that one is not kept without
    // the other.
    services::PreferenceBatch batch;
    WriteBlock("EventSaveData");
    WriteBlock("EventMissions");
    batch.Commit();
  } catch (const std::exception& error) {
    Log::Error("The event state did not reach the device: {}", error.what());
  }
}

std::optional<GameDataManager::Param> GameDataManager::GetGameDataParamToBackupRemotely() const {
  // Without a load there is nothing of the player's to send, and defaults must not replace the
  // account's row.
  if (!_IsPulled()) return std::nullopt;
  Param param;
  // A column named differently from its block would go up empty, and OverrideLocalSaveData reads
  // an empty column as a request for the default.
  for (const char* column : RemoteGameDataColumns) param.Add(column, BlockText(column));
  return param;
}

void GameDataManager::OverrideLocalSaveData(const std::optional<Param>& remoteData,
                                            const std::function<void(bool)>& onComplete) {
  // The callback may be empty. It runs before this method returns, so it can use the replaced
  // blocks straight away.
  const auto answer = [&](bool isSuccess) {
    if (onComplete) onComplete(isSuccess);
  };
  // The equal size together with the presence of each column means that a row with a column
  // missing or one too many is refused.
  const bool complete =
      remoteData && remoteData->size() == RemoteGameDataColumns.size() &&
      std::ranges::all_of(RemoteGameDataColumns, [&](const char* column) { return remoteData->Contains(column); });
  if (!complete) return answer(false);

  // Every column is read before any block changes, so a bad one leaves the device's state as it was.
  std::vector<std::function<void()>> replacements;
  try {
    ForEachBlock(*this, [&](const std::string& key, auto& block) {
      using Block = std::decay_t<decltype(block)>;
      const std::string* text = remoteData->Find(key);
      if (!text) return;  // a device-only block
      if (text->empty()) {
        // The default is built when the replacement runs and not here, because it may depend on
        // blocks that are still to be replaced.
        replacements.push_back([&block, &manager = *this] { block = EmptyColumnBlock<Block>(manager); });
        return;
      }
      // Parsing may throw, so it happens now, while the assignment waits. The shared pointer lets
      // the lambda move the block out though its captures are const. Each replacement may run once
      // only, as a second run would assign a moved-from block.
      auto parsed = std::make_shared<Block>(Codec<Block>::Read(*text));
      replacements.push_back([&block, parsed] { block = std::move(*parsed); });
    });
  } catch (const std::exception& error) {
    Log::Error("The account's saved row cannot be read, so the device keeps its own: {}", error.what());
    return answer(false);
  }
  // In column order, so that a default made from one block sees the replaced blocks before it.
  for (const auto& replace : replacements) replace();
  // Just memory has changed here; the device keeps its old text until a save.
  answer(true);
}

void GameDataManager::RestoreUnreadableBlocks(const Param& row) {
  ForEachBlock(*this, [&](const std::string& key, auto& block) {
    const std::string* text = row.Find(key);
    // Blocks that loaded well keep the device's progress. If SaveGrowth alone failed to load,
    // SaveGrowth alone is taken from a full row, and an empty column leaves it at its defaults.
    if (!text || text->empty() || std::ranges::find(unreadableBlocks_, key) == unreadableBlocks_.end()) return;
    try {
      // Read finishes before the assignment, so a text that throws leaves the block's defaults
      // untouched.
      block = Codec<std::decay_t<decltype(block)>>::Read(*text);
      Log::Info("Saved block {} came back from the account's row", key);
    } catch (const std::exception& error) {
      Log::Warning("Saved block {} is unreadable in the account's row too ({}); it keeps its defaults", key,
                   error.what());
    }
  });
  // Emptied whatever the outcome, so a later row cannot overwrite what has been played since.
  unreadableBlocks_.clear();
}

void GameDataManager::ClearLocalSaveData() {
  for (const char* column : RemoteGameDataColumns) PlayerPrefs().DeleteKey(column);
  for (const char* column : LocalGameDataColumns) PlayerPrefs().DeleteKey(column);
  PlayerPrefs().Save();
  // Memory goes too, or the restart would upload the old account's blocks over the new one's.
  ForEachBlock(*this, [&](std::string_view key, auto& block) {
    if (key != "SaveViewEquipmentKey" && key != "SaveViewSkinKey") block = std::decay_t<decltype(block)>{};
  });
  // The walk above emptied the list, and the default skin has to be owned at all times, as after a
  // load.
  _UnlockedSkins = {kDefaultSkin};
  // From here a full save and the remote backup do nothing until the next load, so the emptied
  // state is not written out.
  _IsPulled() = false;
}

// Blocks in memory and on the device stay as they are. The next GetGameDataAll reads the device
// again, and changes not saved by then are lost.
void GameDataManager::ResetGameDataAll() { _IsPulled() = false; }

// Looks at the device's text and not at the loaded block, so it also answers before a load. A
// saved object without "PlayTime" gives true; one with it, whatever its value, gives false.
bool GameDataManager::IsPrevUser() const {
  const std::string text = PlayerPrefs().GetString("SaveData");
  if (text.empty()) return false;
  // Parsing with exceptions off turns bad text into a discarded value, which is no object and so
  // gives false.
  const save::Json json = save::Json::parse(text, nullptr, false);
  return json.is_object() && !json.contains("PlayTime");
}

void GameDataManager::SetVolume(eAudioMixer type, float volume) {
  if (type == eAudioMixer::Bgm) {
    _SettingData.VolumeBgm = volume;
  } else if (type == eAudioMixer::Sfx) {
    _SettingData.VolumeSfx = volume;
  } else {
    // Other mixers have no saved volume, so the call ends before the sound manager is asked.
    return;
  }
  // Without a running sound manager the value is still kept in the settings.
  if (auto* sound = SoundManager::FindInstance()) sound->SetAudioMixer(type, volume);
}

void GameDataManager::Haptic(services::HapticPreset preset) {
  const GameDataManager* data = FindInstance();
  // With no manager there is no setting to forbid it, so the device vibrates.
  if (data && !data->_SettingData.EnableVibration) return;
  if (auto& device = services::Platform().device) device->Haptic(preset);
}

void GameDataManager::SetTutorial(eTutorialType type, int value) {
  // Sets progress in memory, which reaches the device with the next full save; a type outside
  // these four changes nothing.
  switch (type) {
    case eTutorialType::Prolog: _TutorialData.PrologLevel = value; break;
    case eTutorialType::RateUsPopup: _TutorialData.RateUsPopup = value; break;
    case eTutorialType::GrowthTutorial: _TutorialData.GrowthTutoLevel = value; break;
    case eTutorialType::EquipmentTutorial: _TutorialData.EquipTutoLevel = value; break;
  }
}

}  // namespace pellido
