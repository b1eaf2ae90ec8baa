// The game backend as the game sees it: accounts, player rows, server tables, mail, coupons and notices.
// Requests take effect in the order they are made. One with a callback answers only inside PollReplies, in that order.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "services/backend/reply.h"

namespace services {

enum class FederationType { Identity };

// Something that ends the session, whichever request met it.
enum class ServiceEvent { OtherDeviceLogin, DeviceBlocked, Maintenance, TooManyRequests, TooManyRequestsLocal };

using Columns = engine::OrderedMap<std::string, std::string>;

class BackendClient {
 public:
  using Callback = std::function<void(const Reply&)>;

  virtual ~BackendClient() = default;

  virtual bool IsReachable() const = 0;
  virtual Reply Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // {"utcTime": text}
  virtual Reply GetServerTime() = 0;
  // {"version": text, "type": text}; type 2 forces an update.
  virtual Reply GetLatestVersion() = 0;

  virtual void PollReplies() = 0;
  // Raises the events that have come up since the last poll.
  virtual void PollErrors() = 0;
  engine::Signal<ServiceEvent> onServiceEvent;

  // --- Accounts. The two texts are empty while nobody is signed in.
  virtual const std::string& UserInDate() const = 0;
  virtual const std::string& UserNickName() const = 0;
  // Makes a guest id for the device when it has none.
  virtual Reply GuestLogin() = 0;
  virtual bool HasGuestId() const = 0;
  virtual void DeleteGuestId() = 0;
  virtual Reply AuthorizeFederation(const std::string& token, FederationType type, const std::string& etc) = 0;
  // Resumes the session that this device last had.
  virtual Reply LoginWithBackendToken() = 0;
  virtual Reply ChangeGuestToFederation(const std::string& token, FederationType type) = 0;
  virtual Reply Logout() = 0;
  virtual Reply WithdrawAccount() = 0;
  // Succeeds when the name is free.
  virtual Reply CheckNicknameDuplication(const std::string& nickname) = 0;
  virtual Reply CreateNickname(const std::string& nickname) = 0;
  virtual void UpdateCountryCode(const std::string& country, Callback callback) = 0;

  // --- The player's rows: {"rows": [{"inDate": {"S": text}, "updatedAt": {"S": text}, column: {"S": text}}]}
  virtual Reply GetMyRows(const std::string& table) = 0;
  virtual void GetMyRows(const std::string& table, Callback callback) = 0;
  virtual Reply InsertRow(const std::string& table, const Columns& columns) = 0;
  virtual void InsertRow(const std::string& table, const Columns& columns, Callback callback) = 0;
  virtual Reply UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                          const Columns& columns) = 0;
  virtual void UpdateRow(const std::string& table, const std::string& inDate, const std::string& owner,
                         const Columns& columns, Callback callback) = 0;
  virtual Reply InsertLog(const std::string& name, const Columns& columns, int expirationDays) = 0;

  // --- What the operator publishes. Tables and notices come as typed "rows"; the rest is plain JSON.
  virtual void GetChartList(Callback callback) = 0;
  virtual Reply GetChartContents(const std::string& fileId) = 0;
  // {"postList": [mail]}, newest first.
  virtual void GetPostList(int limit, Callback callback) = 0;
  // {"postItems": [reward]}
  virtual void ReceivePost(const std::string& inDate, Callback callback) = 0;
  // {"postItems": [[reward]]}, a list for each mail.
  virtual void ReceiveAllPosts(Callback callback) = 0;
  // {"itemObject": [reward]}
  virtual void UseCoupon(const std::string& code, Callback callback) = 0;
  virtual void GetNoticeList(Callback callback) = 0;
};

}  // namespace services
