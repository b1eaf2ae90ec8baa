// What the operator publishes: the two server tables, administrator mail, coupons and notices.
#include <charconv>

#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "backend/http_methods.h"
#include "backend/sdk_manager.h"
#include "backend/service_time.h"
#include "backend/user_manager.h"
#include "foundation/data/event_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/table_reader.h"
#include "services/settings.h"

namespace pellido::Quenda::Backend {
namespace {

constexpr int kMailListLimit = 10;
// Sent on each failure path of the table fetch, from the sign-in test down to a single table.
constexpr const char* kChartError = "Loading:Progress:PullChartError";
constexpr const char* kDueDateRewardChart = "DueDateReward";
constexpr const char* kEventSeasonChart = "EventSurgerySeason";

void SendChartError() {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(kChartError);
}

// The service types every value ({"S": "text"}, {"N": "12"}, {"L": [...]}, ...); the game reads plain JSON.
Json Flatten(const Json& typed) {
  // A typed value is an object with exactly one member, the type's name. Anything else is taken as
  // plain JSON already and passes unchanged.
  if (!typed.is_object() || typed.size() != 1) return typed;
  const auto member = typed.begin();
  const std::string& type = member.key();
  const Json& value = member.value();
  // Numbers stay text here: {"N": "12"} becomes "12", and IntOf turns it into 12 where a number is
  // wanted.
  if (type == "S" || type == "N") return value;
  if (type == "BOOL") return value;
  if (type == "NULL") return nullptr;
  // Lists and maps are unwrapped at every depth: {"L": [{"S": "a"}, {"N": "3"}]} becomes ["a",
  // "3"].
  if (type == "L" && value.is_array()) {
    Json list = Json::array();
    for (const Json& each : value) list.push_back(Flatten(each));
    return list;
  }
  if (type == "M" && value.is_object()) {
    Json map = Json::object();
    for (const auto& [key, each] : value.items()) map[key] = Flatten(each);
    return map;
  }
  // An unknown type name, or a list or map whose content has another shape, is returned as it
  // came.
  return typed;
}

// Null columns are dropped, so readers that test for a member or use a default see a null as
// missing. Only the row's own columns are treated so; a null inside a nested list or map stays.
Json FlattenRow(const Json& row) {
  Json flat = Json::object();
  for (const auto& [key, value] : row.items()) {
    Json plain = Flatten(value);
    if (!plain.is_null()) flat[key] = std::move(plain);
  }
  return flat;
}

// Throws when the reply is not JSON or has no rows, so callers keep it inside their own try.
std::vector<Json> Rows(const Reply& reply) {
  const Json json = Json::parse(reply.json);
  const Json& rows = json.at("rows");
  std::vector<Json> flattened;
  for (const Json& row : rows) flattened.push_back(FlattenRow(row));
  return flattened;
}

// The whole text must be a number that fits: "12" gives 12, while "", "12a", "+5", 1.5 and an
// overflowing text give 0. A caller cannot tell such a 0 from a real one.
int IntOf(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  return 0;
}

// Unlike JsonText, this does not convert: a number under the member gives empty text, as a missing
// member does.
std::string TextOf(const Json& object, const char* member) {
  const auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// {"item": {"Type": "Gem", "Index": "", "Grade": ""}, "itemCount": 50}; the count comes as text or as a number.
Item ReadReward(const Json& entry) {
  const Json& item = entry.at("item");
  // Members are tested before they are read, because reading a missing key of a const JSON object
  // is undefined. The example above becomes a Gem item with count 50, and index and grade 0, since
  // their texts are empty.
  const Json* type = item.contains("Type") ? &item["Type"] : nullptr;
  return Item(ItemTypeOf(!type               ? std::string()
                         : type->is_string() ? type->get<std::string>()
                                             : type->dump()),
              entry.contains("itemCount") ? IntOf(entry["itemCount"]) : 0,
              item.contains("Index") ? IntOf(item["Index"]) : 0, item.contains("Grade") ? IntOf(item["Grade"]) : 0);
}

// Tested ahead of ReadReward, so an entry without an item object is skipped silently, while one
// that throws is logged.
bool HasItem(const Json& entry) { return entry.is_object() && entry.contains("item") && entry["item"].is_object(); }

// A malformed entry is passed over, so one bad mail cannot cost the player the rest.
void ReadRewards(const Json& entries, std::vector<Item>& into) {
  // Anything but an array adds nothing, and what the caller has already collected stays.
  if (!entries.is_array()) return;
  for (const Json& entry : entries) {
    if (!HasItem(entry)) continue;
    try {
      into.push_back(ReadReward(entry));
    } catch (const std::exception& error) {
      Log::Warning("[BackendManager] A reward entry is unreadable: {}", error.what());
    }
  }
}

// An entry that is not an object still gives a mail, with empty texts and no rewards.
MailPayload ReadMail(const Json& entry) {
  MailPayload mail;
  if (!entry.is_object()) {
    Log::Error("mailJson is null!");
    return mail;
  }
  mail.Title = TextOf(entry, "title");
  mail.Content = TextOf(entry, "content");
  mail.Indate = TextOf(entry, "inDate");
  // The optional is filled as soon as the member exists, so a mail whose items are all unreadable
  // has an empty list, not none.
  if (entry.contains("items")) {
    mail.Rewards.emplace();
    ReadRewards(entry["items"], *mail.Rewards);
  }
  // Without a readable date the default stays, which the payload defines as a mail that does not
  // expire.
  if (const auto expiry = ParseServiceTimeAsLocal(TextOf(entry, "expirationDate"))) mail.MailExpireDate = *expiry;
  return mail;
}

// A guest passes even without the row id and nickname that IsBackendLoggedIn asks for.
bool IsSignedInOrGuest() {
  const Auth::UserManager* users = Auth::UserManager::Instance();
  return (users && users->IsGuest()) || BackendManager::IsBackendLoggedIn();
}

}  // namespace

// Fetches the list of tables, then the content of both tables from inside that reply. The handler
// is called without a test, so it must not be empty.
void BackendManager::FetchAndUpdateChart(std::function<void(bool)> onComplete) {
  if (!IsSignedInOrGuest()) {
    SendChartError();
    return onComplete(false);
  }
  Client().GetChartList(IfAlive(*this, [this, onComplete](const Reply& reply) {
    try {
      if (!reply.isSuccess) throw std::runtime_error(reply.ToString());
      // Built aside and moved in only after every row was read, so a bad row leaves the previous
      // list in place.
      std::map<std::string, ChartCard> cards;
      for (const Json& row : Rows(reply)) {
        ChartCard card;
        // A missing flag keeps the default of true, but one of another type throws and fails the
        // whole list.
        card.IsChartUpload = row.value("IsChartUpload", card.IsChartUpload);
        card.ChartName = TextOf(row, "ChartName");
        card.ChartExplain = TextOf(row, "ChartExplain");
        card.SelectedChartFileId = row.contains("SelectedChartFileId") ? IntOf(row["SelectedChartFileId"]) : 0;
        card.Old = TextOf(row, "Old");
        // When a name comes twice, the later row wins.
        cards[card.ChartName] = std::move(card);
      }
      chartCards = std::move(cards);
    } catch (const std::exception& error) {
      Log::Warning("[BackendManager] The table list failed: {}", error.what());
      SendChartError();
      return onComplete(false);
    }
    // Outside the try, so an exception from the handler is not taken for a failed list and the
    // handler is not called a second time.
    onComplete(FetchServerTables());
  }));
}

namespace {

// The table store keeps the first tables it was handed for the whole process, so a later sign-in refills those same
// tables rather than handing out new ones that nobody would read.
template <class Row>
bool Refill(BackendManager::ServerTable<Row>& held, BackendManager::ServerTable<Row> fetched) {
  // A failed fetch leaves the held table as it was, so the rows of an earlier success stay
  // readable.
  if (!fetched) return false;
  // Writing through the const pointer is allowed because FetchServerTable creates the map as a
  // non-const object. Whoever shares the pointer sees the new rows.
  if (held) {
    *std::const_pointer_cast<OrderedMap<int, Row>>(held) = *fetched;
  } else {
    held = std::move(fetched);
  }
  return true;
}

}  // namespace

bool BackendManager::FetchServerTables() {
  const bool dueDates = Refill(DueDateRewardData, FetchServerTable<pellido::DueDateRewardData>(kDueDateRewardChart));
  const bool seasons = Refill(EventSurgerySeason, FetchServerTable<EventSurgerySeasonData>(kEventSeasonChart));
  // Combined only after both calls have run, so a failure of the first table does not keep the
  // second from being fetched.
  const bool bothFetched = dueDates && seasons;
  // Comes on top of the event each failed table has sent itself: one bad table makes two events,
  // two make three.
  if (!bothFetched) SendChartError();
  return bothFetched;
}

// All or nothing: one row that throws, or one repeated key, discards the table and returns null.
// Needs chartCards to be filled, since the name leads to the file id that is asked for. The
// content call blocks.
template <class Row>
BackendManager::ServerTable<Row> BackendManager::FetchServerTable(const std::string& name) {
  try {
    const auto card = chartCards.find(name);
    if (card == chartCards.end()) throw std::runtime_error("no table named " + name);
    const Reply reply = Client().GetChartContents(std::to_string(card->second.SelectedChartFileId));
    if (!reply.isSuccess) {
      Log::Error("[BackendManager] Table {} failed: {}", name, reply.ToString());
      throw std::runtime_error(reply.ToString());
    }
    auto table = std::make_shared<OrderedMap<int, Row>>();
    int rowNumber = 0;
    for (const Json& row : Rows(reply)) {
      // The counter is raised before use, so the reader is told 1 for the first row.
      const Row record = tables::ReadRow<Row>(row, {name, ++rowNumber, {}});
      if (!table->Add(record.GetKey(), record)) throw std::runtime_error("a key comes twice");
    }
    return table;
  } catch (const std::exception& error) {
    Log::Warning("[BackendManager] Table {} is unusable: {}", name, error.what());
    SendChartError();
    return nullptr;
  }
}

// Does nothing while a list is on its way or mail is being received, since both change
// FetchedMails.
void BackendManager::FetchMails() {
  if (IsMailFetching || isMailReceiveProcessing || !IsNetworkReachable() || !IsSignedInOrGuest()) return;
  IsMailFetching = true;
  // Emptied at the request and not at the reply, so the list stays empty when the fetch fails.
  FetchedMails.clear();
  Client().GetPostList(kMailListLimit, IfAlive(*this, [this, round = ++mailRound](const Reply& reply) {
                         // If round 3 asked and mailRound is 4 by now, the answer is dropped. It
                         // leaves IsMailFetching alone too, because the flag then belongs to
                         // whoever moved the round on.
                         if (round != mailRound) return;
                         // Lowered before the reply is judged, so a refused or unreadable one does
                         // not block the next fetch.
                         IsMailFetching = false;
                         if (!reply.isSuccess) return;
                         // With exceptions off, bad JSON gives a discarded value, which is not an
                         // object and so fails the next test.
                         const Json json = Json::parse(reply.json, nullptr, false);
                         if (!json.is_object() || !json.contains("postList") || !json["postList"].is_array()) return;
                         for (const Json& entry : json["postList"])
                           FetchedMails.push_back(std::make_shared<MailPayload>(ReadMail(entry)));
                       }));
}

// Mails are received one at a time, in the order asked. A null mail is ignored and its handler is
// not called.
void BackendManager::ReceiveMail(const std::shared_ptr<const MailPayload>& mail, ItemsHandler onComplete) {
  if (!mail) return;
  receiveRequestQueue.push_back({mail->Indate, std::move(onComplete)});
  // While single mails are being received, the running request's reply takes this one from the
  // queue. Starting here as well would put two requests on the way at once.
  if (isMailReceiveProcessing) return;
  isMailReceiveProcessing = true;
  ReceiveNextMail();
}

// Sends the front request, and its reply calls this again, until the empty queue lowers the flag.
void BackendManager::ReceiveNextMail() {
  if (receiveRequestQueue.empty()) {
    isMailReceiveProcessing = false;
    return;
  }
  // Taken out of the queue before sending and copied into the reply handler, since the queue may
  // change before the answer comes.
  ReceiveRequest request = std::move(receiveRequestQueue.front());
  receiveRequestQueue.pop_front();
  Client().ReceivePost(request.mailIndate, IfAlive(*this, [this, request](const Reply& reply) {
                         std::vector<Item> items;
                         bool isSuccess = reply.isSuccess;
                         if (isSuccess) {
                           const Json json = Json::parse(reply.json, nullptr, false);
                           // One mail's items are a flat list of entries. An accepted reply with
                           // an unreadable body still counts as a success, with no items.
                           if (json.is_object() && json.contains("postItems")) ReadRewards(json["postItems"], items);
                           // Matched by id and not by position, because the list may have changed
                           // since the request. A refused mail stays in it.
                           std::erase_if(FetchedMails,
                                         [&](const auto& mail) { return mail->Indate == request.mailIndate; });
                         }
                         // The next one is on its way before this handler, which may well ask for another, runs.
                         ReceiveNextMail();
                         if (request.callback) request.callback(isSuccess, isSuccess ? items : std::vector<Item>());
                       }));
}

void BackendManager::ReceiveAllMails(ItemsHandler onComplete) {
  // Emptied whatever the outcome, so nothing in it can be received twice; mail that a refusal leaves on the service
  // comes back with the next sign-in's list.
  FetchedMails.clear();
  // While this is set, FetchMails does nothing and ReceiveMail only queues.
  isMailReceiveProcessing = true;
  Client().ReceiveAllPosts(IfAlive(*this, [this, onComplete](const Reply& reply) {
    isMailReceiveProcessing = false;
    std::vector<Item> items;
    if (reply.isSuccess) {
      const Json json = Json::parse(reply.json, nullptr, false);
      if (json.is_object() && json.contains("postItems") && json["postItems"].is_array()) {
        // Here the items are grouped by mail, one list inside another: [[a, b], [c]] gives a, b,
        // c.
        for (const Json& mail : json["postItems"]) ReadRewards(mail, items);
      }
    }
    if (onComplete) onComplete(reply.isSuccess, items);
  }));
}

void BackendManager::UseCoupon(const std::string& coupon, ItemsHandler onComplete) {
  Client().UseCoupon(coupon, IfAlive(*this, [onComplete](const Reply& reply) {
                       std::vector<Item> items;
                       if (reply.isSuccess) {
                         const Json json = Json::parse(reply.json, nullptr, false);
                         if (json.is_object() && json.contains("itemObject")) ReadRewards(json["itemObject"], items);
                       }
                       // Success means at least one readable item, so a coupon the service
                       // accepted without any is reported as failed.
                       if (onComplete) onComplete(!items.empty(), items);
                     }));
}

void BackendManager::FetchNotices() {
  FetchedNotices.clear();
  // The round is raised with each request, so after two quick calls only the second answer fills
  // the list.
  Client().GetNoticeList(IfAlive(*this, [this, round = ++noticeRound](const Reply& reply) {
    if (round != noticeRound || !reply.isSuccess) return;
    const Json json = Json::parse(reply.json, nullptr, false);
    // The shape is tested by hand, where Rows would throw, because this handler has no try around
    // it.
    if (!json.is_object() || !json.contains("rows") || !json["rows"].is_array()) return;
    const std::string& version = services::GetSettings().appVersion;
    for (const Json& typed : json["rows"]) {
      const Json row = FlattenRow(typed);
      // With app version 1.2.3, a "NONE" notice whose text contains "1.2.3" is kept and one
      // without it is skipped.
      NoticePayload notice{TextOf(row, "title"), TextOf(row, "content"), TextOf(row, "linkUrl"), nullptr};
      // A notice for one release only is titled "NONE" and names that release in its text.
      if (notice.Title == "NONE" && notice.Content.find(version) == std::string::npos) continue;
      AddNotice(std::move(notice), TextOf(row, "imageKey"));
    }
  }));
}

// A notice without an image is added at once, one with an image when the download answers. The
// list can therefore differ from the service's order: an illustrated first notice may land behind
// a plain second one.
void BackendManager::AddNotice(NoticePayload notice, const std::string& imageKey) {
  HTTPMethods* http = HTTPMethods::Instance();
  const std::optional<std::string> address =
      imageKey.empty() ? std::nullopt : services::UploadUrl(services::GetSettings().uploadAddress, imageKey);
  // A refused key costs only the picture; the notice itself is still added below.
  if (!imageKey.empty() && !address) Log::Warning("[BackendManager] Notice image key refused: {}", imageKey);
  if (!address || !http) {
    FetchedNotices.push_back(std::move(notice));
    return;
  }
  // The notice is copied into the handler along with the current round, as the caller's one is
  // gone by the time the image arrives.
  http->GET_TEXTURE(*address, IfAlive(*this, [this, notice, round = noticeRound](
                                                 const std::string&, std::shared_ptr<const Bitmap> texture) {
    // FetchNotices may have emptied the list for a newer round meanwhile, and a late image must
    // not bring an old notice back.
    if (round != noticeRound) return;
    NoticePayload shown = notice;
    shown.Texture = std::move(texture);
    FetchedNotices.push_back(std::move(shown));
  }));
}

}  // namespace pellido::Quenda::Backend
