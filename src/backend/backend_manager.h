// The one wrapper over the game backend's client. Each section below has a source file of its own.
// Blocking calls hold the frame; asynchronous ones answer inside the physics step, so never during a frozen run.
// The manager outlives every screen: wrap a screen's handlers in IfAlive.
#pragma once

#include "backend/backend_callback_state.h"
#include "backend/table_payload.h"
#include "engine/core/json_asset.h"
#include "engine/render/bitmap.h"
#include "foundation/quenda_singleton.h"
#include "foundation/save/item.h"
#include "services/backend/backend_client.h"

namespace pellido {
struct DueDateRewardData;
struct EventSurgerySeasonData;
}  // namespace pellido

namespace pellido::Quenda::Backend {

// One administrator mail.
struct MailPayload {
  std::string Title, Content;
  std::string Indate;  // the mail's id
  int RewardCount = 0;
  DateTime MailExpireDate;                   // the default when the mail does not expire
  std::optional<std::vector<Item>> Rewards;  // none when the mail carries no items
};

// One entry of the service's list of tables.
struct ChartCard {
  bool IsChartUpload = true;
  std::string ChartName, ChartExplain;
  int SelectedChartFileId = 0;
  std::string Old;
};

struct NoticePayload {
  std::string Title, Content;
  std::string URL;  // empty when the notice has no link
  std::shared_ptr<const Bitmap> Texture;
};

class BackendManager : public Utils::Singleton<BackendManager> {
 public:
  using RowHandler = std::function<void(BackendCallbackState, const std::optional<TablePayload>&)>;
  using ItemsHandler = std::function<void(bool isSuccess, const std::vector<Item>& items)>;
  using ReplyHandler = std::function<void(const Reply&)>;
  // Rows by their key, in the service's order. Shared with the table store, which keeps the one it took for the
  // process: a later sign-in refills that same table.
  template <class Row>
  using ServerTable = std::shared_ptr<const OrderedMap<int, Row>>;
  // --- Connection
  static constexpr int MAX_VALID_TIME_GAP = 900;

  // The game's clock: local time, corrected by the gap to the server that the last status check measured.
  static DateTime DateTimeNow();
  // Seconds that the device's clock is ahead of the service's.
  static int TimeGap();
  static bool IsInitialized();
  static bool IsBackendLoggedIn();
  // The signed-in account's nickname and row id; empty while signed out.
  static const std::string& UserNickName();
  static const std::string& UserInDate();
  static bool IsNetworkReachable();
  // Starts the client and checks clock and version. The handler hears only of a failure.
  bool ValidateBackendStatus(const StateHandler& onComplete);

  // --- Signing in and out. A sign-in is answered once the account has a nickname and both server tables are here.
  void Login(bool isGuest, const std::string& federationToken, bool loginWithBackendToken, StateHandler onComplete);
  void ChangeToFederation(services::FederationType federationType, const std::string& accessToken,
                          StateHandler onComplete);
  // After a success, these clear the device before they answer.
  void Logout(const ReplyHandler& onComplete);
  void Withdraw(const ReplyHandler& onComplete);

  // --- The player's row
  void SaveTableAsync(const std::string& tableKey, const std::optional<Param>& param, SaveHandler onComplete);
  void SaveTableSync(const std::string& tableKey, const std::optional<Param>& param, SaveHandler onComplete);
  void SaveTableSync_Insert(const std::string& tableKey, const Param& param, const SaveHandler& onComplete);
  void LoadTableAsync(const std::string& tableKey, RowHandler onComplete);
  void LoadTableSync(const std::string& tableKey, RowHandler onComplete);
  void StopAndClearSaveProcess();
  bool IsBackendAsyncSaveProcessing() const { return isBackendAsyncSaveProcessing; }
  const std::string& CachedSaveDataRowIndate() const { return cachedSaveDataRowIndate; }

  // --- Server tables, mail, coupons and notices. Nothing here credits anything: handlers do.
  ServerTable<pellido::DueDateRewardData> DueDateRewardData;
  ServerTable<EventSurgerySeasonData> EventSurgerySeason;
  std::vector<std::shared_ptr<const MailPayload>> FetchedMails;
  std::vector<NoticePayload> FetchedNotices;
  bool IsMailFetching = false;

  void FetchAndUpdateChart(std::function<void(bool)> onComplete);
  void FetchMails();
  void FetchNotices();
  void ReceiveMail(const std::shared_ptr<const MailPayload>& mail, ItemsHandler onComplete);
  void ReceiveAllMails(ItemsHandler onComplete);
  void UseCoupon(const std::string& coupon, ItemsHandler onComplete);

  // --- Linking a guest to an identity. The caller opens the network cover, and closes it in the handler, which gets
  // true when the device's data stays.
  void OnClickFederationLoginButton(std::function<void(bool)> onComplete);

 private:
  struct SaveRequest {
    std::string tableKey;
    Param param;
    SaveHandler onComplete;
  };
  struct ReceiveRequest {
    std::string mailIndate;
    ItemsHandler callback;
  };
  struct ServiceDialog;
  struct RowChoice {
    bool isSuccess = false;
    std::optional<TablePayload> row;
  };

  static services::BackendClient& Client();

  void OnStart() override;
  void OnDestroySingleton() override;
  Routine Poll();
  void InstallServiceHandlers();
  void OnServiceEvent(services::ServiceEvent event);

  void StartAfterLogin(StateHandler onComplete);
  Routine AfterLogin(StateHandler onComplete);
  Routine CreateNickname();
  void FinishSignOut(const Reply& reply, const ReplyHandler& onComplete);

  void SaveTable(const std::string& tableKey, const std::optional<Param>& param, SaveHandler onComplete, bool isAsync);
  void SaveNow(const std::string& tableKey, const Param& param, const SaveHandler& onComplete);
  Routine SaveWorker(int retryBudget, int run);
  Routine WriteHeadRequest(std::string& failure);
  void AnswerHeadRequest(bool isSuccess, const std::string& message);
  void LoadTable(const std::string& tableKey, RowHandler onComplete, bool isAsync);
  static RowChoice ChooseRow(const std::string& tableKey, const Reply* reply);

  bool FetchServerTables();
  template <class Row>
  ServerTable<Row> FetchServerTable(const std::string& name);
  void ReceiveNextMail();
  void AddNotice(NoticePayload notice, const std::string& imageKey);

  void Link(const std::function<void(bool)>& onComplete);
  void OnLinked(bool loginSuccess, bool accountChanged, const std::function<void(bool)>& onComplete);
  void KeepLinkedData(const std::function<void(bool)>& onComplete);
  void RestartIntoLinkedAccount(const std::string& title, const std::string& text);

  RoutineHandle afterLoginRoutine, saveWorker;
  std::deque<SaveRequest> saveRequestQueue;
  bool isBackendAsyncSaveProcessing = false;
  int saveWorkerRun = 0;  // a stopped worker that runs on to its next wait must not end its successor
  std::string cachedSaveDataRowIndate;

  std::map<std::string, ChartCard> chartCards;
  std::deque<ReceiveRequest> receiveRequestQueue;
  bool isMailReceiveProcessing = false;
  // Replies that were asked for before the latest sign-in or sign-out belong to an earlier account.
  int sessionRound = 0, mailRound = 0, noticeRound = 0;
};

}  // namespace pellido::Quenda::Backend
