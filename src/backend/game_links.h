// What the backend layer asks of the rest of the game: the saved state, the device's preferences, the game tables and
// the lobby's shared dialogs. This is the one place that knows how to reach them.
#pragma once

#include <optional>

#include "backend/table_payload.h"
#include "foundation/engine.h"

namespace pellido {
enum class eItem;
}  // namespace pellido

namespace pellido::Quenda::Backend {

// An `eItem` given by name ("Gem") or number ("2"); anything else is none.
eItem ItemTypeOf(const std::string& text);

namespace Game {

// --- The saved state.
struct Progress {
  int64_t PlayTime = 0;
  int ClearedWave = 0;
  int Level = 1;
  int Exp = 0;
};

bool IsSavedStateLoaded();
void ReadSavedState();
// Writes every block to the device; nothing before they were read.
void WriteSavedState();
void AddPlayTime(int64_t seconds);
Progress LocalProgress();
// The row's "SaveData" column; empty when it is no JSON object. Absent members keep a new player's values.
std::optional<Progress> ParseProgress(const std::string& saveDataJson);
// The 16 columns of the row, in column order; none before the blocks were read.
std::optional<Param> RemoteParam();
const std::vector<std::string>& RemoteColumns();
void OverrideLocalSaveData(const Param& remoteData, const std::function<void(bool)>& onComplete);
// The blocks that the device could not read, taken from the row.
void RestoreUnreadableBlocks(const Param& remoteData);
// A saved state from before play time was counted.
bool IsPrevUser();
// The next start-up reads the blocks again.
void ResetSavedState();
// Deletes the account's blocks from the device and from memory before another account's data comes in.
void ClearLocalSaveData();
std::string Nickname();

// --- The device's preferences, under hashed keys.
int GetPreference(const std::string& key, int fallback);
std::string GetPreference(const std::string& key, const std::string& fallback);
void SetPreference(const std::string& key, int value);
void SetPreference(const std::string& key, const std::string& value);
// Every preference, the saved blocks among them.
void DeleteAllPreferences();
void SavePreferences();

// --- The game tables.
void LoadTables();
bool AreTablesLoaded();
int LoginAlarmCount();

// --- The lobby's shared screens. Each does nothing while the main scene has none to show.
void OpenNetworkCover();
void CloseNetworkCover();
void ShowToast(const std::string& text);
// Texts are translated already. Answers false when the dialog is kept by an earlier, final one.
bool OpenConfirmSingle(const std::string& title, const std::string& content, Action onClick);
void OpenConfirmDouble(const std::string& title, const std::string& content, Action onConfirm, Action onCancel);
void CloseConfirm();
// No later dialog replaces the one that shows now.
void KeepConfirm();

}  // namespace Game
}  // namespace pellido::Quenda::Backend
