// The game backend as the game sees it: accounts, player rows, server tables, mail, coupons and notices.
// Requests take effect in the order they are made. One with a callback answers only inside PollReplies, in that order,
// and never inside the call; one that returns its Reply answers at once.
// Failed replies carry the status codes, error codes and messages that the game's classifiers read, for example
// "403" / "ForbiddenException" / "Forbidden blocked user".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "services/backend/reply.h"

namespace services {

enum class FederationType { Identity };

// Where the player is, as the service records it.
enum class Country {
  China,
  Taiwan,
  France,
  Germany,
  Indonesia,
  Japan,
  SouthKorea,
  Portugal,
  Russia,
  Spain,
  Thailand,
  UnitedStates
};

// Something that ends the session, whichever request met it.
enum class ServiceEvent { OtherDeviceLogin, DeviceBlocked, Maintenance, TooManyRequests, TooManyRequestsLocal };

using Columns = engine::OrderedMap<std::string, std::string>;

// How the service writes its times: UTC, with milliseconds. Row "updatedAt", "utcTime", mail "expirationDate".
inline constexpr std::string_view kServiceTimePattern = "yyyy-MM-ddTHH:mm:ss.fffZ";
inline std::string ServiceTimeText(engine::DateTime utc) { return utc.ToString(kServiceTimePattern); }

class BackendClient {
 public:
  using Callback = std::function<void(const Reply&)>;

  virtual ~BackendClient() = default;

  virtual bool IsReachable() const = 0;
  // Starts the client; replies of later requests wait for the poll.
  virtual Reply Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // {"utcTime": text}
  virtual Reply GetServerTime() = 0;
  // {"version": "1.0.0", "type": "1"}; type 2 forces an update.
  virtual Reply GetLatestVersion() = 0;

  // Answers the requests made so far, in order.
  virtual void PollReplies() = 0;
  // Raises the events that have come up since the last poll, once each.
  virtual void PollErrors() = 0;
  engine::Signal<ServiceEvent> onServiceEvent;

  // --- Accounts. The two texts are empty while nobody is signed in; a new account has no nickname yet.
  virtual const std::string& UserInDate() const = 0;
  virtual const std::string& UserNickName() const = 0;
  // Makes a guest id for the device when it has none. The id never leaves the client.
  virtual Reply GuestLogin() = 0;
  virtual bool HasGuestId() const = 0;
  virtual void DeleteGuestId() = 0;
  // The token is an identity token for the configured web client id. An identity without an account gets one.
  virtual Reply AuthorizeFederation(const std::string& token, FederationType type, const std::string& etc) = 0;
  // Resumes the session that this device last had.
  virtual Reply LoginWithBackendToken() = 0;
  // "409" / "DuplicatedParameterException" when the identity has an account already.
  virtual Reply ChangeGuestToFederation(const std::string& token, FederationType type) = 0;
  virtual Reply Logout() = 0;
  // At once, with no grace period. The device's guest id goes too.
  virtual Reply WithdrawAccount() = 0;
  // Succeeds when the name is free.
  virtual Reply CheckNicknameDuplication(const std::string& nickname) = 0;
  virtual Reply CreateNickname(const std::string& nickname) = 0;
  virtual void UpdateCountryCode(Country country, Callback callback) = 0;

  // --- The player's own rows, oldest first:
  // {"rows": [{"inDate": {"S": id}, "updatedAt": {"S": time}, "owner_inDate": {"S": user}, column: {"S": text}}]}
  // An insert answers the new row's id in Reply::inDate. Rows of other players cannot be read or written.
  virtual Reply GetMyRows(const std::string& table) = 0;
  virtual void GetMyRows(const std::string& table, Callback callback) = 0;
  virtual Reply InsertRow(const std::string& table, const Columns& columns) = 0;
  virtual void InsertRow(const std::string& table, const Columns& columns, Callback callback) = 0;
  virtual Reply UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                          const Columns& columns) = 0;
  virtual void UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                         const Columns& columns, Callback callback) = 0;
  // Kept 1 to 90 days.
  virtual Reply InsertLog(const std::string& name, const Columns& columns, int expirationDays) = 0;

  // --- What the operator publishes.
  // {"rows": [{"IsChartUpload": {"BOOL"}, "ChartName": {"S"}, "ChartExplain": {"S"}, "SelectedChartFileId": {"N"},
  // "Old": {"S"}}]}
  virtual void GetChartList(Callback callback) = 0;
  // {"rows": [typed row]}, in the table's order.
  virtual Reply GetChartContents(const std::string& fileId) = 0;
  // {"postList": [{"inDate", "title", "content", "author", "sentDate", "expirationDate",
  // "items": [{"item": {"Type": text, "Index": text, "Grade": text}, "itemCount": text}]}]}, newest first.
  virtual void GetPostList(int limit, Callback callback) = 0;
  // {"postItems": [{"item": {...}, "itemCount": integer}]}; the mail is gone afterwards.
  virtual void ReceivePost(const std::string& inDate, Callback callback) = 0;
  // {"postItems": [[reward]]}, a list for each mail.
  virtual void ReceiveAllPosts(Callback callback) = 0;
  // {"itemObject": [reward]}; each code once per account.
  virtual void UseCoupon(const std::string& code, Callback callback) = 0;
  // {"rows": [{"inDate", "title", "content", "postingDate", and when set "linkUrl", "imageKey": {"S": text}}]},
  // newest first.
  virtual void GetNoticeList(Callback callback) = 0;
};

}  // namespace services
