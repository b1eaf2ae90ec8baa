// The one wrapper over the game backend's client. Each section below has a source file of its own.
// Blocking calls hold the frame; asynchronous ones answer inside the physics step, so never during a frozen run.
// The manager outlives every screen: wrap a screen's handlers in IfAlive.
#pragma once

#include "backend/backend_callback_state.h"
#include "backend/table_payload.h"
#include "engine/render/bitmap.h"
#include "foundation/quenda_singleton.h"
#include "services/backend/backend_client.h"

namespace pellido {
struct DueDateRewardData;
struct EventSurgerySeasonData;
struct Item;
}  // namespace pellido

namespace pellido::Quenda::Backend {

struct MailPayload;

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
  // Shared with the table store, which keeps the one it took while a later sign-in fetches another.
  template <class Row>
  using ServerTable = std::shared_ptr<const OrderedMap<int, Row>>;

  // --- Connection
  static constexpr int MAX_VALID_TIME_GAP = 900;

  // The game's clock: local time, corrected by the gap to the server that the last status check measured.
  static DateTime DateTimeNow();
  static bool IsInitialized();
  static bool IsBackendLoggedIn();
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

  static services::BackendClient& Client();

  void OnStart() override;
  void OnDestroySingleton() override;
  Routine Poll();
  void OnServiceEvent(services::ServiceEvent event);
  Routine ShowInMainScene(ServiceDialog dialog);

  void StartAfterLogin(StateHandler onComplete);
  Routine AfterLogin(StateHandler onComplete);
  Routine CreateNickname();
  void FinishSignOut(const Reply& reply, const ReplyHandler& onComplete);

  void SaveTable(const std::string& tableKey, const std::optional<Param>& param, SaveHandler onComplete, bool isAsync);
  void SaveNow(const std::string& tableKey, const Param& param, const SaveHandler& onComplete);
  Routine SaveWorker(int retryBudget);
  Routine WriteHeadRequest(std::string& failure);
  void AnswerHeadRequest(bool isSuccess, const std::string& message);
  void LoadTable(const std::string& tableKey, RowHandler onComplete, bool isAsync);

  bool FetchServerTables();
  template <class Row>
  ServerTable<Row> FetchServerTable(const std::string& name);
  void ReceiveNextMail();
  void AddNotice(NoticePayload notice, const std::string& imageKey);

  Routine AskToLinkUnsaved(std::function<void(bool)> onComplete);
  void Link(std::function<void(bool)> onComplete);
  void OnLinked(bool accountChanged, const std::function<void(bool)>& onComplete);

  RoutineHandle afterLoginRoutine, saveWorker;
  std::deque<SaveRequest> saveRequestQueue;
  bool isBackendAsyncSaveProcessing = false;
  std::string cachedSaveDataRowIndate;

  std::map<std::string, ChartCard> chartCards;
  std::deque<ReceiveRequest> receiveRequestQueue;
  bool isMailReceiveProcessing = false;
  bool isReceiveQueueRunning = false;
  // A list or an image that was asked for in an earlier round belongs to an earlier account.
  int mailRound = 0, noticeRound = 0;
};

}  // namespace pellido::Quenda::Backend
