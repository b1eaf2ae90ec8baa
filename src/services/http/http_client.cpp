/*
 * GetTexture wraps the virtual Get in a decoding step, and UploadUrl checks a key before appending
 * it to the upload address.
 */
#include "services/http/http_client.h"

#include <algorithm>

namespace services {

// The handler gets either an error and null, or an empty error and a picture.
void HttpClient::GetTexture(const std::string& url, HttpOptions options, TextureHandler handler) {
  Get(url, options, [handler = std::move(handler)](const HttpResponse& response) {
    if (!handler) return;
    if (!response.error.empty()) return handler(response.error, nullptr);
    auto picture = engine::Bitmap::Decode(response.body);
    if (!picture) return handler("The download is not a picture", nullptr);
    handler({}, std::make_shared<const engine::Bitmap>(std::move(*picture)));
  });
}

std::optional<std::string> UploadUrl(const std::string& uploadAddress, const std::string& key) {
  static constexpr size_t kMaxKeyLength = 200;
  if (key.empty() || key.size() > kMaxKeyLength) return std::nullopt;
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
  // Segments of plain characters that do not begin with a dot: no "..", no hidden files, no scheme or query.
  size_t start = 0;
  // "<=" gives a key that ends in "/" one more, empty segment: for "a/" the second round starts at
  // 2, the key's size, and refuses it. "a/b" moves start from 0 to 2 to 4 and ends.
  while (start <= key.size()) {
    const size_t end = std::min(key.find('/', start), key.size());
    const std::string_view segment(key.data() + start, end - start);
    if (segment.empty() || segment.front() == '.' || !std::all_of(segment.begin(), segment.end(), isPlain))
      return std::nullopt;
    start = end + 1;
  }
  return uploadAddress + key;
}

}  // namespace services
