// The one entry for a full save, and the start-up decision between the device's blocks and the account's row.
#pragma once

#include <optional>

#include "backend/table_payload.h"

namespace pellido::Quenda::Backend {

class SaveLoadHelper {
 public:
  static constexpr const char* kGameDataTable = "GameData";
  static constexpr const char* kBackupLogName = "BackupDataOnAccountChanged";
  static constexpr int kBackupDays = 30;

  // Adds the play time and writes every block to the device; with `serverBackup`, to the account's row as well.
  // Never throws. With the gate open, the handler is called only for a server backup.
  static void Save(bool serverBackup, bool isAsync, const SaveHandler& onCompleteServerBackup = nullptr);
  // A row that is ahead replaces the local blocks; otherwise they are uploaded.
  static void Resolve(const std::optional<TablePayload>& remotePayload, const std::function<void(bool)>& onComplete);
  // The device has moved to another account, so the next resolve takes that account's row however far it has got.
  static void TakeRowAtNextResolve();

  // The save gate.
  static bool& IsSavable();
  static void EnableSave() { IsSavable() = true; }
  static void DisableSave() { IsSavable() = false; }
  // The game time up to which play time has been counted.
  static double& PlayTimeChecker();

  static void BackupSaveDataOnBackendLog(const std::string& logName, int expirationDays,
                                         const std::optional<Param>& param);
  // Keeps the loaded blocks on the backend for a month, before another account's data replaces them.
  static void BackupBeforeAccountChange();

 private:
  static void Upload(const std::function<void(bool)>& onComplete);
};

}  // namespace pellido::Quenda::Backend
