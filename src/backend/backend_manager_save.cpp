// The player's row: fetching and choosing it, the asynchronous save queue that sends only the newest request, and the
// blocking path that first empties that queue.
#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "backend/service_time.h"

namespace pellido::Quenda::Backend {
namespace {

// Counts retries over the worker's whole life, not per request. With 5, five failed writes are
// followed by another try and the sixth is answered as a failure.
constexpr int kSaveRetryBudget = 5;
constexpr int kMaxSaveRetryBudget = 10;
constexpr float kSaveRetryWait = 0.25f;

constexpr const char* kAbortOldData = "Abort old data";
constexpr const char* kStopAndClear = "Stop and clear save process";

void Answer(const SaveHandler& handler, bool isSuccess, const std::string& message) {
  if (handler) handler(isSuccess, message);
}

// The blocking path hands the service's own codes to the caller, while the queue uses fixed texts.
std::string FailureText(const Reply& reply) { return reply.statusCode + ":" + reply.errorCode; }

// The service wraps a column in an object that names its type, such as {"S": "text"}. A missing
// column, another type or a bare value gives an empty string.
std::string TypedText(const Json& row, const std::string& member) {
  const auto it = row.find(member);
  if (it == row.end() || !it->is_object()) return {};
  const auto text = it->find("S");
  return text != it->end() && text->is_string() ? text->get<std::string>() : std::string();
}

}  // namespace

// The result has three meanings: {false, none} is a failed fetch, {true, none} a player without a
// row, {true, row} the row to use. Callers insert only on the second, so a failure must not be
// passed off as an empty table, or the player would get a second row.
BackendManager::RowChoice BackendManager::ChooseRow(const std::string& tableKey, const Reply* reply) {
  if (!reply || !reply->isSuccess) {
    Log::Warning("OnGameDataFetched bro : null");
    return {false, std::nullopt};
  }
  // With exceptions switched off, a body that cannot be parsed becomes a discarded value, which is
  // not an object and so leaves the row list empty.
  const Json json = Json::parse(reply->json, nullptr, false);
  const Json rows = json.is_object() && json.contains("rows") && json["rows"].is_array() ? json["rows"] : Json::array();
  if (rows.empty()) return {true, std::nullopt};

  std::optional<TablePayload> selected;
  for (const Json& row : rows) {
    if (!row.is_object()) continue;
    TablePayload payload{tableKey, TypedText(row, "inDate"), {}, TypedText(row, "updatedAt")};
    if (payload.indate.empty() || payload.updatedAt.empty()) {
      Log::Warning("OnGameDataFetched rowIndate & updatedAt : null");
      continue;
    }
    for (const std::string& column : Game::RemoteColumns()) {
      // A column that the row lacks stays out of the payload, while one that is present but not
      // text goes in as an empty string.
      if (row.contains(column)) payload.data[column] = TypedText(row, column);
    }
    // The first usable row is taken without reading its time, so a single row is accepted whatever
    // its date looks like. Times are parsed only when there is a second row to compare.
    if (!selected) {
      selected = std::move(payload);
      continue;
    }
    const auto selectedTime = ParseServiceTime(selected->updatedAt);
    if (!selectedTime) {
      Log::Warning("OnGameDataFetched selectedRow.updatedAt : DateTime.TryParse == false");
      continue;
    }
    const auto time = ParseServiceTime(payload.updatedAt);
    if (!time) {
      Log::Warning("OnGameDataFetched updatedAt : DateTime.TryParse == false");
      continue;
    }
    // The comparison is strict, so on a tie the earlier row stays. Rows updated at 10:00, 12:00
    // and 12:00 give the second one.
    if (*time > *selectedTime) selected = std::move(payload);
  }
  // Rows did arrive but none could be used. This counts as a failure and not as an empty table,
  // which keeps the callers from inserting another row beside them.
  if (!selected) {
    Log::Warning("OnGameDataFetched selectedRow : null");
    return {false, std::nullopt};
  }
  return {true, std::move(selected)};
}

void BackendManager::SaveTableAsync(const std::string& tableKey, const std::optional<Param>& param,
                                    SaveHandler onComplete) {
  SaveTable(tableKey, param, std::move(onComplete), true);
}

void BackendManager::SaveTableSync(const std::string& tableKey, const std::optional<Param>& param,
                                   SaveHandler onComplete) {
  SaveTable(tableKey, param, std::move(onComplete), false);
}

void BackendManager::SaveTable(const std::string& tableKey, const std::optional<Param>& param, SaveHandler onComplete,
                               bool isAsync) {
  if (!IsNetworkReachable()) return Answer(onComplete, false, "Network not connected");
  if (!param) return Answer(onComplete, false, "Invalid param");
  if (!IsBackendLoggedIn()) return Answer(onComplete, false, "Backend not logged in");
  if (!isAsync) return SaveNow(tableKey, *param, onComplete);

  // The request is queued before the flag is looked at, because a worker that is already running
  // picks it up on its next round.
  saveRequestQueue.push_back({tableKey, *param, std::move(onComplete)});
  if (isBackendAsyncSaveProcessing) return;
  isBackendAsyncSaveProcessing = true;
  saveWorker.Stop();
  // The new run number retires any earlier worker: it compares its own number with saveWorkerRun
  // and quits when they differ.
  saveWorker = Start(SaveWorker(kSaveRetryBudget, ++saveWorkerRun));
}

// Each round drops all but the newest request, writes that one and looks at the queue again. Saves
// made during a write are therefore merged: if A, B and C are waiting, A and B are answered with
// the abort text and only C is sent.
Routine BackendManager::SaveWorker(int retryBudget, int run) {
  retryBudget = std::clamp(retryBudget, 0, kMaxSaveRetryBudget);
  for (;;) {
    // Stopped from inside one of its own handlers: the queue is someone else's now.
    if (run != saveWorkerRun) co_return;
    if (saveRequestQueue.empty()) break;
    // Only the newest blocks matter; the older requests were overtaken by it.
    while (saveRequestQueue.size() > 1) {
      // The handler is taken out and its request removed before the call, so a handler that saves
      // again appends to a queue that no longer holds the old request.
      const SaveHandler overtaken = std::move(saveRequestQueue.front().onComplete);
      saveRequestQueue.pop_front();
      Answer(overtaken, false, kAbortOldData);
    }
    std::string failure;
    co_await WriteHeadRequest(failure);
    if (failure.empty()) continue;
    // The failed request is still at the head here. After the wait the loop trims the queue again,
    // so a newer save takes its place in the retry. A success in between does not refill the
    // budget.
    if (--retryBudget >= 0) {
      co_await Seconds(kSaveRetryWait);
      continue;
    }
    // What queued up behind it waits for the next save to start a worker.
    AnswerHeadRequest(false, failure);
    break;
  }
  // The handler just answered may have cleared the queue and started another worker. The flag and
  // saveWorker then belong to that one and must be left alone.
  if (run != saveWorkerRun) co_return;
  isBackendAsyncSaveProcessing = false;
  saveWorker = {};
}

// Leaves `failure` empty once the head request is written and answered.
Routine BackendManager::WriteHeadRequest(std::string& failure) {
  // A copy: the queue may be cleared while the reply is on its way.
  const SaveRequest request = saveRequestQueue.front();
  // Without a known row the worker has to ask first, since inserting blindly would duplicate a row
  // that the account already has.
  if (cachedSaveDataRowIndate.empty()) {
    // The callback shares ownership of this slot, so a reply that comes after the routine was
    // stopped still has somewhere valid to write.
    const auto fetched = std::make_shared<std::optional<Reply>>();
    Client().GetMyRows(request.tableKey, [fetched](const Reply& reply) { *fetched = reply; });
    co_await Until([fetched] { return fetched->has_value(); });
    const RowChoice choice = ChooseRow(request.tableKey, &**fetched);
    if (!choice.isSuccess) {
      failure = "Save failed. DataTable not fetched";
      co_return;
    }
    if (choice.row) cachedSaveDataRowIndate = choice.row->indate;
  }

  const auto written = std::make_shared<std::optional<Reply>>();
  const auto keep = [written](const Reply& reply) { *written = reply; };
  // Decided before the wait, because a load that finishes meanwhile can change the cached row id.
  const bool isInsert = cachedSaveDataRowIndate.empty();
  if (isInsert) {
    Client().InsertRow(request.tableKey, request.param, keep);
  } else {
    Client().UpdateRow(request.tableKey, cachedSaveDataRowIndate, Client().UserInDate(), request.param, keep);
  }
  co_await Until([written] { return written->has_value(); });
  if (!(*written)->isSuccess) {
    // The request is left in the queue, unanswered, so that the worker can try it again.
    failure = "Save failed. Update or insert trial failed";
    co_return;
  }
  // From here on saves update this row instead of inserting another.
  if (isInsert) cachedSaveDataRowIndate = (*written)->inDate;
  AnswerHeadRequest(true, {});
}

// The front is still the request that was written, as saves made during the wait join at the back.
// It is removed before its handler runs, so the handler can safely queue a new save.
void BackendManager::AnswerHeadRequest(bool isSuccess, const std::string& message) {
  if (saveRequestQueue.empty()) return;
  const SaveHandler handler = std::move(saveRequestQueue.front().onComplete);
  saveRequestQueue.pop_front();
  Answer(handler, isSuccess, message);
}

// The run number goes up first, so that a worker whose handler led here sees the change once
// control returns to it. Flag and queue are reset before any handler is told.
void BackendManager::StopAndClearSaveProcess() {
  ++saveWorkerRun;
  saveWorker.Stop();
  saveWorker = {};
  isBackendAsyncSaveProcessing = false;
  // Handlers may save again; they find an empty, idle queue.
  std::deque<SaveRequest> cleared = std::exchange(saveRequestQueue, {});
  for (SaveRequest& request : cleared) Answer(request.onComplete, false, kStopAndClear);
}

void BackendManager::SaveNow(const std::string& tableKey, const Param& param, const SaveHandler& onComplete) {
  if (cachedSaveDataRowIndate.empty()) {
    const Reply fetched = Client().GetMyRows(tableKey);
    const RowChoice choice = ChooseRow(tableKey, &fetched);
    // The lookup comes before the queue is emptied, so a failure here leaves the waiting saves
    // untouched.
    if (!choice.isSuccess) return Answer(onComplete, false, "Data table fetching failed");
    if (choice.row) cachedSaveDataRowIndate = choice.row->indate;
  }
  // A queued save is older than this one. Left in place, it could be written afterwards and
  // overwrite the newer state.
  StopAndClearSaveProcess();
  if (cachedSaveDataRowIndate.empty()) return SaveTableSync_Insert(tableKey, param, onComplete);
  const Reply updated = Client().UpdateRow(tableKey, cachedSaveDataRowIndate, Client().UserInDate(), param);
  if (!updated.isSuccess) return Answer(onComplete, false, FailureText(updated));
  Answer(onComplete, true, {});
}

// Inserts without looking at the cached row id, so a caller that wants an update must check that
// first, as SaveNow does.
void BackendManager::SaveTableSync_Insert(const std::string& tableKey, const Param& param,
                                          const SaveHandler& onComplete) {
  const Reply inserted = Client().InsertRow(tableKey, param);
  if (!inserted.isSuccess) return Answer(onComplete, false, FailureText(inserted));
  cachedSaveDataRowIndate = inserted.inDate;
  Answer(onComplete, true, {});
}

void BackendManager::LoadTableAsync(const std::string& tableKey, RowHandler onComplete) {
  LoadTable(tableKey, std::move(onComplete), true);
}

void BackendManager::LoadTableSync(const std::string& tableKey, RowHandler onComplete) {
  LoadTable(tableKey, std::move(onComplete), false);
}

void BackendManager::LoadTable(const std::string& tableKey, RowHandler onComplete, bool isAsync) {
  const auto answer = [onComplete](BackendCallbackState state, const std::optional<TablePayload>& row) {
    if (onComplete) onComplete(state, row);
  };
  if (!IsNetworkReachable()) return answer(BackendCallbackState::InternetNotConnected, std::nullopt);
  if (!IsBackendLoggedIn()) return answer(BackendCallbackState::NotSignedIn, std::nullopt);

  // Both paths end here. The session number is captured when the request goes out and compared
  // when the reply comes in.
  const auto settle = [this, tableKey, answer, session = sessionRound](const Reply& reply) {
    RowChoice choice = ChooseRow(tableKey, &reply);
    // A reply for an account that has signed out since caches nothing.
    if (session == sessionRound) cachedSaveDataRowIndate = choice.row ? choice.row->indate : std::string();
    // Success can come without a row, which means a player who has never saved. A failed choice
    // has also emptied the cached id, so the next save looks the row up again.
    if (!choice.isSuccess) return answer(BackendCallbackState::Fail, std::nullopt);
    answer(BackendCallbackState::Success, choice.row);
  };
  if (!isAsync) return settle(Client().GetMyRows(tableKey));
  Client().GetMyRows(tableKey, IfAlive(*this, settle));
}

}  // namespace pellido::Quenda::Backend
