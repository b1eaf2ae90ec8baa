/*
 * Fetches pictures with the curl client from a small web server that runs on its own thread in the
 * same process, and from the local uploads folder. A request returns at once; WaitFor then steps
 * frames until the callback has filled a shared Download or a deadline passes, and the test checks
 * the error text and the bitmap. The last test checks which image keys may be joined to an upload
 * address.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/render/bitmap.h"
#include "services/http/curl_http_client.h"
#include "services/service_fixture.h"

namespace pellido {
namespace {

// A web server on the loopback address: "/picture.png" answers a picture, "/missing" 404, "/silent" never answers.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string picture) : picture_(std::move(picture)) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at zero, so the system picks a free one and getsockname below reads back
    // which; parallel runs do not fight over a fixed port.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socket_, 8);
    socklen_t length = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // The thread starts last, since Serve uses the socket that the lines above set up.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The order matters: the flag ends the loop, the join waits for it, and only then are the
    // sockets closed that the loop was using. held_ needs no lock, as this thread touches it only
    // after the join.
    stop_ = true;
    thread_.join();
    for (int client : held_) close(client);
    close(socket_);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string UserAgent() const {
    std::lock_guard lock(mutex_);
    return userAgent_;
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{socket_, POLLIN, 0};
      // The wait is cut into slices of 20 milliseconds so that the loop sees stop_ soon; a bare
      // accept would block until another client came and hold up the destructor.
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(socket_, nullptr, nullptr);
      char request[2048] = {};
      const ssize_t got = read(client, request, sizeof request - 1);
      const std::string line(request, got > 0 ? static_cast<size_t>(got) : 0);
      if (line.starts_with("GET /silent")) {
        // The connection stays open without a reply. Closing it would end the request at once with
        // an error, and the client's time-out would go untested.
        held_.push_back(client);
        continue;
      }
      const bool isPicture = line.starts_with("GET /picture.png");
      if (const size_t at = line.find("User-Agent: "); at != std::string::npos) {
        std::lock_guard lock(mutex_);
        // 12 is the length of "User-Agent: ". With the header at 40 and its line end at 58, the
        // value starts at 52 and is 58 - 40 - 12 = 6 characters long, as "Tester" is.
        userAgent_ = line.substr(at + 12, line.find("\r\n", at) - at - 12);
      }
      const std::string body = isPicture ? picture_ : "not here";
      std::ostringstream reply;
      reply << (isPicture ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") << "\r\nContent-Length: " << body.size()
            << "\r\nConnection: close\r\n\r\n"
            << body;
      const std::string text = reply.str();
      [[maybe_unused]] const ssize_t sent = write(client, text.data(), text.size());
      close(client);
    }
  }

  std::string picture_;
  mutable std::mutex mutex_;
  std::string userAgent_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_ = false;
  std::vector<int> held_;
  std::thread thread_;
};

struct Download {
  // Needed beside the error text, because an empty error means success and is also what a waiting
  // download holds.
  bool isDone = false;
  std::string error;
  std::shared_ptr<const Bitmap> texture;
};

// Frames go by on the wall clock too, as they would in the game.
void WaitFor(ServiceDriver& game, const Download& download, double wallSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!download.isDone && std::chrono::steady_clock::now() < deadline) {
    game.Step();
    // The pause lets real time pass for the server thread and for time-outs. On reaching the
    // deadline the function just returns, so the caller has to check isDone.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string PictureBytes(const std::filesystem::path& folder) {
  // The file stays in the folder after its bytes are read; the test later copies it into the
  // uploads.
  Bitmap(4, 3, {31, 37, 68, 255}).SavePng(folder / "picture.png");
  std::ifstream file(folder / "picture.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(HttpTest, NoticePicturesComeOverTheLoopbackOrFromTheLocalUploads) {
  ServiceDriver game;
  LoopbackServer server(PictureBytes(game.dataFolder()));
  services::CurlHttpClient http(game.dataFolder(), "Tester");
  const auto get = [&](const std::string& url, services::HttpOptions options = {}) {
    // The callback owns a share of the result, so an answer that arrives after a wait was given up
    // still has somewhere to go.
    auto download = std::make_shared<Download>();
    http.GetTexture(url, options, [download](const std::string& error, std::shared_ptr<const Bitmap> texture) {
      *download = {true, error, std::move(texture)};
    });
    EXPECT_FALSE(download->isDone) << "answered inside the call";
    return download;
  };

  const auto picture = get(server.Url("/picture.png"));
  WaitFor(game, *picture, 5);
  ASSERT_TRUE(picture->isDone);
  EXPECT_EQ(picture->error, "");
  ASSERT_TRUE(picture->texture);
  EXPECT_EQ(picture->texture->width, 4);
  EXPECT_EQ(server.UserAgent(), "Tester") << "the game names itself as it was told";

  const auto missing = get(server.Url("/missing"));
  WaitFor(game, *missing, 5);
  EXPECT_EQ(missing->error, "HTTP 404");
  EXPECT_FALSE(missing->texture);

  // A PNG's signature and header chunk alone take 33 bytes, so even this tiny picture exceeds 16.
  const auto tooLarge = get(server.Url("/picture.png"), {.maxBytes = 16});
  WaitFor(game, *tooLarge, 5);
  EXPECT_EQ(tooLarge->error, "The download is larger than allowed");

  const auto start = std::chrono::steady_clock::now();
  const auto silent = get(server.Url("/silent"), {.timeoutSeconds = 1});
  WaitFor(game, *silent, 5);
  ASSERT_TRUE(silent->isDone);
  EXPECT_FALSE(silent->error.empty());
  // Under 3 seconds shows that the one-second limit ended the request, and not WaitFor giving up
  // after 5.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "the time-out ends it";

  // The default upload address is a folder of the data folder.
  std::filesystem::create_directories(game.dataFolder() / "uploads");
  std::filesystem::copy_file(game.dataFolder() / "picture.png", game.dataFolder() / "uploads" / "local.png");
  const auto local = get(*services::UploadUrl("uploads/", "local.png"));
  WaitFor(game, *local, 5);
  EXPECT_TRUE(local->texture);

  // From uploads the first ".." leads to the data folder and the second above it. The error must
  // name the refusal, not a missing file.
  const auto climbing = get("uploads/../../picture.png");
  WaitFor(game, *climbing, 1);
  EXPECT_EQ(climbing->error, "Outside the local folder");

  const auto other = get("ftp://127.0.0.1/picture.png");
  WaitFor(game, *other, 1);
  EXPECT_EQ(other->error, "Only http and https addresses are fetched");
}

TEST(HttpTest, AnImageKeyCannotLeaveTheUploadAddress) {
  EXPECT_EQ(services::UploadUrl("https://cdn.example/up/", "notices/a-1_b.png"),
            "https://cdn.example/up/notices/a-1_b.png");
  // Among the refused are an empty key, climbing and absolute paths, a leading dot, an empty path
  // segment, a query, percent escapes, a full address, a space and a backslash. A refusal is an
  // empty optional, not a repaired address.
  for (const char* key : {"", "../device.json", "a/../../b", "/etc/passwd", ".hidden", "a//b", "x?y=1", "a%2e%2e",
                          "http://elsewhere", "a b", "a\\b"})
    EXPECT_FALSE(services::UploadUrl("uploads/", key)) << key;
}

}  // namespace
}  // namespace pellido
