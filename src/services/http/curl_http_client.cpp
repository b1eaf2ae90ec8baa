/*
 * Each accepted Get becomes one easy handle on a shared curl multi handle. Update, run once a
 * frame, moves them all on, matches a finished handle to its Transfer and calls the handler. An
 * address refused up front is answered through PostToMainThread instead, so that handler too runs
 * after Get has returned. While a request is under way curl holds raw pointers into its Transfer,
 * so transfers_ must keep it until curl reports the end or the client is destroyed.
 */
#include "services/http/curl_http_client.h"

#include <curl/curl.h>

#include "services/main_thread.h"

namespace services {

// Held by unique_ptr so that its address stays the same when transfers_ grows: curl writes to
// `error` and hands the struct to Collect.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  Handler handler;
  HttpResponse response;
  size_t maxBytes = 0;
  bool isTooLong = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Any return other than the offered size makes curl abort. With maxBytes 100 and 90 held, a piece
// of 10 still fits and one of 11 ends the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlHttpClient::Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > transfer.maxBytes) {
    transfer.isTooLong = true;
    return 0;  // ends the transfer
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// A relative name that cannot climb out of the folder.
bool IsInsideFolder(const std::string& name) {
  // "a/../b" becomes "b" and passes; "a/../../b" becomes "../b" and is refused.
  const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
  // In a file address "?", "#" and "%" would start a query, a fragment or an escape, so curl would
  // open another name than the one checked here.
  return !path.empty() && path.is_relative() && *path.begin() != ".." && name.find_first_of("?#%") == std::string::npos;
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::filesystem::path localFolder, std::string userAgent)
    : localFolder_(std::move(localFolder)), userAgent_(std::move(userAgent)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  // The ticker can outlast the client, so it asks `alive` before it touches `this`.
  EveryFrame([alive = std::weak_ptr<bool>(alive_), this] {
    if (alive.expired()) return false;
    Update();
    return true;
  });
}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles leave the multi handle before either is freed. Handlers of unfinished transfers
  // are not called.
  for (auto& transfer : transfers_) {
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttpClient::Get(const std::string& url, HttpOptions options, Handler handler) {
  auto transfer = std::make_unique<Transfer>();
  transfer->handler = std::move(handler);
  transfer->maxBytes = options.maxBytes;
  const bool isLocal = url.find("://") == std::string::npos;
  const bool staysInside = !isLocal || IsInsideFolder(url);
  if ((!isLocal && !IsWebAddress(url)) || !staysInside) {
    transfer->response.error = staysInside ? "Only http and https addresses are fetched" : "Outside the local folder";
    // A std::function must be copyable, which a captured unique_ptr would prevent.
    PostToMainThread([transfer = std::shared_ptr<Transfer>(std::move(transfer))] {
      if (transfer->handler) transfer->handler(transfer->response);
    });
    return;
  }

  CURL* easy = transfer->easy = curl_easy_init();
  const std::string address = isLocal ? "file://" + (localFolder_ / url).string() : url;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLocal ? "file" : "http,https");
  // A web server may redirect to another web address, but not to a file on this machine.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isLocal ? 0L : 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(options.timeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str());
  curl_multi_add_handle(multi_, easy);
  transfers_.push_back(std::move(transfer));
}

void CurlHttpClient::Update() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto found = std::find_if(transfers_.begin(), transfers_.end(),
                                    [&](const auto& each) { return each->easy == message->easy_handle; });
    if (found == transfers_.end()) continue;
    // Out of the list before the handler runs, because a handler may call Get, which adds to
    // transfers_.
    std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers_.erase(found);

    HttpResponse& response = transfer->response;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Read before the handle is removed, as the message does not survive that.
    const CURLcode result = message->data.result;
    // Tested first, since curl reports the abort by Collect as a mere write error.
    if (transfer->isTooLong)
      response.error = "The download is larger than allowed";
    else if (result != CURLE_OK)
      response.error = *transfer->error ? transfer->error : curl_easy_strerror(result);
    else if (response.status >= 400)
      response.error = "HTTP " + std::to_string(response.status);
    // A handler never sees half a download or the page that came with an HTTP error.
    if (!response.error.empty()) response.body.clear();
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    if (transfer->handler) transfer->handler(response);
  }
}

}  // namespace services
