/*
 * Saves the game on the device, backs it up to the backend, and decides at sign-in whether the
 * device or the backend row wins. Save writes locally first and uploads only on request. Resolve
 * takes the row if it is ahead or was asked for, and otherwise uploads the local state. The
 * permission to save, the play time mark and the request to take the row are shared through the
 * application state.
 */
#include "backend/save_load_helper.h"

#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "services/platform.h"

namespace pellido::Quenda::Backend {
namespace {

struct SaveGate {
  bool isSavable = true;
  double playTimeChecker = 0;
  bool takeRowAtNextResolve = false;
};

SaveGate& Gate() { return AppState<SaveGate>(); }

constexpr int kMinBackupDays = 1, kMaxBackupDays = 90;

// Experience starts again at every level, so it tells only between equal levels.
bool IsAhead(const Game::Progress& remote, const Game::Progress& local) {
  // One value ahead is enough. A row at level 5 with 10 experience beats a device at level 4 with
  // 300, if the rest is equal; the other way round the last test is skipped and the device wins.
  // Full equality also favours the device.
  return local.PlayTime < remote.PlayTime || local.ClearedWave < remote.ClearedWave || local.Level < remote.Level ||
         (local.Level == remote.Level && local.Exp < remote.Exp);
}

}  // namespace

bool& SaveLoadHelper::IsSavable() { return Gate().isSavable; }
double& SaveLoadHelper::PlayTimeChecker() { return Gate().playTimeChecker; }
void SaveLoadHelper::TakeRowAtNextResolve() { Gate().takeRowAtNextResolve = true; }

void SaveLoadHelper::Save(bool serverBackup, bool isAsync, const SaveHandler& onCompleteServerBackup) {
  if (!IsSavable()) {
    if (onCompleteServerBackup) onCompleteServerBackup(false, "Save not allowed");
    return;
  }
  try {
    const double now = Time().now;
    Game::AddPlayTime(static_cast<int64_t>(now - PlayTimeChecker()));
    // Moving the mark keeps the same span from being counted twice: with the mark at 100 and now
    // at 130, this save adds 30 and the next counts from 130.
    PlayTimeChecker() = now;
    // Written before the upload, so a failed backup still leaves the progress on the device.
    Game::WriteSavedState();
    if (!serverBackup) return;

    const std::optional<Param> param = Game::RemoteParam();
    if (!param) {
      if (onCompleteServerBackup) onCompleteServerBackup(false, "Param is null");
      return;
    }
    BackendManager& backend = *BackendManager::Instance();
    if (isAsync) {
      backend.SaveTableAsync(kGameDataTable, param, onCompleteServerBackup);
    } else {
      backend.SaveTableSync(kGameDataTable, param, onCompleteServerBackup);
    }
  } catch (const std::exception& error) {
    Log::Warning("[SaveLoadHelper] Save failed: {}", error.what());
  }
}

void SaveLoadHelper::Resolve(const std::optional<TablePayload>& remotePayload,
                             const std::function<void(bool)>& onComplete) {
  // Read and cleared before any early return, so the request holds for one Resolve even if that
  // one finds no usable row.
  const bool takeRow = std::exchange(Gate().takeRowAtNextResolve, false);
  if (!remotePayload || remotePayload->data.empty()) return Upload(onComplete);
  const Param& columns = remotePayload->data;
  for (const auto& [name, text] : columns) {
    // One filled column that does not start an object, such as "[1]", rules out the whole row.
    // Empty columns pass, which is why SaveData is checked separately below.
    if (!text.empty() && text.front() != '{') return Upload(onComplete);
  }
  const std::string* saveData = columns.Find("SaveData");
  if (!saveData || saveData->empty()) return Upload(onComplete);
  const auto remote = Game::ParseProgress(*saveData);
  // A request to take the row skips the comparison but not the parsing: a SaveData that cannot be
  // read never replaces the local state.
  if (remote && (takeRow || IsAhead(*remote, Game::LocalProgress())))
    return Game::OverrideLocalSaveData(columns, onComplete);
  // A block that the device lost is still whole in the row, and uploading its defaults would lose it there too.
  Game::RestoreUnreadableBlocks(columns);
  Upload(onComplete);
}

// Needs a handler that is set, since it is called without a check. The answer is false when there
// are no columns to send.
void SaveLoadHelper::Upload(const std::function<void(bool)>& onComplete) {
  const std::optional<Param> param = Game::RemoteParam();
  if (!param) return onComplete(false);
  BackendManager::Instance()->SaveTableSync(
      kGameDataTable, param, [onComplete](bool isSuccess, const std::string&) { onComplete(isSuccess); });
}

void SaveLoadHelper::BackupSaveDataOnBackendLog(const std::string& logName, int expirationDays,
                                                const std::optional<Param>& param) {
  if (!param || logName.empty()) return;
  try {
    // The number of days is held between 1 and 90: 0 becomes 1 and 365 becomes 90. A failure is
    // only logged, so the caller carries on without the backup.
    services::Platform().backend->InsertLog(logName, *param,
                                            std::clamp(expirationDays, kMinBackupDays, kMaxBackupDays));
  } catch (const std::exception& error) {
    Log::Warning("[SaveLoadHelper] Backup log failed: {}", error.what());
  }
}

// Call this while the old account's blocks are still in memory, because it logs the state as it is
// now; without columns nothing is logged.
void SaveLoadHelper::BackupBeforeAccountChange() {
  BackupSaveDataOnBackendLog(kBackupLogName, kBackupDays, Game::RemoteParam());
}

}  // namespace pellido::Quenda::Backend
