// HTTP by libcurl, driven once a frame so that nothing blocks. Only http and https leave the machine; an address
// without a scheme reads a file below the local folder, and never one above it.
#pragma once

#include <filesystem>
#include <memory>

#include "services/http/http_client.h"

namespace services {

class CurlHttpClient final : public HttpClient {
 public:
  // `userAgent` is how the game names itself to web servers.
  CurlHttpClient(std::filesystem::path localFolder, std::string userAgent);
  ~CurlHttpClient() override;

  void Get(const std::string& url, HttpOptions options, Handler handler) override;
  // Moves every transfer on and answers those that ended. Runs every frame by itself.
  void Update();

  struct Transfer;

 private:
  std::filesystem::path localFolder_;
  std::string userAgent_;
  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
