// Linking a guest to a federated identity: back the device's data up, convert the account or move to the identity's
// own, then keep the data or restart into that account's row.
#include "backend/backend_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/game_links.h"
#include "backend/save_load_helper.h"
#include "backend/server_manager.h"
#include "backend/user_manager.h"

namespace pellido::Quenda::Backend {
namespace {

void Report(const std::string& message) {
  if (CrashReportManager* crash = CrashReportManager::FindInstance()) crash->LogException(std::runtime_error(message));
}

}  // namespace

void BackendManager::OnClickFederationLoginButton(std::function<void(bool)> onComplete) {
  if (!IsNetworkReachable()) {
    Game::ShowToast(Tr("System/Internet_Conncection"));
    return onComplete(false);
  }
  if (isBackendAsyncSaveProcessing) {
    Report("Save failed:AsyncSave processing now");
    Game::ShowToast(Tr("System/Try_Again"));
    return onComplete(false);
  }
  const auto linkWithoutSaving = IfAlive(*this, [this, onComplete] {
    SaveLoadHelper::DisableSave();
    StopAndClearSaveProcess();
    Link(onComplete);
  });
  bool isAnswered = false;
  const auto afterSave = [&isAnswered, this, onComplete, linkWithoutSaving](bool isSuccess,
                                                                            const std::string& message) {
    isAnswered = true;
    if (isSuccess) return linkWithoutSaving();
    Report("Save failed(BeforeLoginOnDemand):" + message);
    // The question must be answerable, so the network cover steps aside for it; either answer closes it.
    Game::CloseNetworkCover();
    Game::OpenConfirmDouble(
        Tr("System/Warning"), Tr("System/Logout_Save_Fail"),
        [linkWithoutSaving] {
          Game::CloseConfirm();
          Game::OpenNetworkCover();
          linkWithoutSaving();
        },
        IfAlive(*this, [onComplete] {
          Game::CloseConfirm();
          onComplete(false);
        }));
  };
  SaveLoadHelper::Save(true, false, afterSave);
  // A save that broke off answers nothing; it counts as a failed one.
  if (!isAnswered) afterSave(false, "Save broke off");
}

void BackendManager::Link(const std::function<void(bool)>& onComplete) {
  Auth::UserManager::Instance()->ChangeToFederation(
      IfAlive(*this, [this, onComplete](bool loginSuccess, bool accountChanged) {
        OnLinked(loginSuccess, accountChanged, onComplete);
      }));
}

void BackendManager::OnLinked(bool loginSuccess, bool accountChanged, const std::function<void(bool)>& onComplete) {
  if (!loginSuccess) {
    Game::OpenConfirmSingle(Tr("System/Login"), Tr("System/Login_Fail"), nullptr);
    Report("LoginOnDemand:Failed");
    SaveLoadHelper::EnableSave();
    return onComplete(false);
  }
  // The guest account itself became the identity's: its row is the device's data already.
  if (accountChanged) return KeepLinkedData(onComplete);

  LoadTableSync(SaveLoadHelper::kGameDataTable,
                [this, onComplete](BackendCallbackState state, const std::optional<TablePayload>& row) {
                  if (state == BackendCallbackState::Success && !row) return KeepLinkedData(onComplete);
                  SaveLoadHelper::BackupBeforeAccountChange();
                  if (state == BackendCallbackState::Success) {
                    RestartIntoLinkedAccount(Tr("System/Save_Data_Found"), Tr("System/Login_Restart"));
                  } else {
                    Report("Fetching save data failed(AfterLoginOnDemand)");
                    RestartIntoLinkedAccount(Tr("System/Data_Load_Fail"), Tr("System/Restart"));
                  }
                  onComplete(false);
                });
}

void BackendManager::KeepLinkedData(const std::function<void(bool)>& onComplete) {
  SaveLoadHelper::EnableSave();
  SaveLoadHelper::Save(true, false, [](bool isSuccess, const std::string&) {
    if (!isSuccess) Game::OpenConfirmSingle(Tr("System/Auto_Save_Fail"), Tr("System/Cloud_Save_Notice"), nullptr);
  });
  Game::ShowToast(Tr("System/Login_Succeed"));
  onComplete(true);
}

// The gate stays closed until the restart's resolve, which reads fresh blocks and takes this account's row.
void BackendManager::RestartIntoLinkedAccount(const std::string& title, const std::string& text) {
  Game::ClearLocalSaveData();
  SaveLoadHelper::TakeRowAtNextResolve();
  Game::OpenConfirmSingle(title, text, [] {
    if (ServerManager* server = ServerManager::FindInstance()) server->GoToSplash();
  });
}

}  // namespace pellido::Quenda::Backend
