// Downloads over HTTP and HTTPS. A request answers in a later frame, on the main thread, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace services {

struct HttpResponse {
  std::string error;  // empty on success
  long status = 0;
  std::string body;
};

struct HttpOptions {
  int timeoutSeconds = 5;
  size_t maxBytes = 8 << 20;  // a longer body is an error
};

class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;
  using TextureHandler = std::function<void(const std::string& error, std::shared_ptr<const engine::Bitmap> texture)>;

  virtual ~HttpClient() = default;

  // An address without a scheme names a file below the client's own folder.
  virtual void Get(const std::string& url, HttpOptions options, Handler handler) = 0;
  // Get, then decode a PNG or JPEG picture.
  void GetTexture(const std::string& url, HttpOptions options, TextureHandler handler);
};

// The address of one uploaded file. Keys are relative names of letters, digits, "-", "_" and "."; one that could leave
// the upload address ("..", "/x", "?", "%", "http:") gives nothing.
std::optional<std::string> UploadUrl(const std::string& uploadAddress, const std::string& key);

}  // namespace services
