#include "backend/http_methods.h"

#include "services/platform.h"

namespace pellido::Quenda::Utils {
namespace {

struct Cached {
  Handle<HTTPMethods> instance;
};

}  // namespace

HTTPMethods* HTTPMethods::Instance() {
  Handle<HTTPMethods>& cached = AppState<Cached>().instance;
  if (!cached) cached = Scenes().FindFirst<HTTPMethods>();
  return cached.Get();
}

void HTTPMethods::OnCreated() {
  Handle<HTTPMethods>& cached = AppState<Cached>().instance;
  if (cached && cached.Get() != this) return node().Destroy();
  cached = *this;
  Scenes().KeepAcrossScenes(node());
}

void HTTPMethods::GET_TEXTURE(const std::string& uri, TextureCallback callback) {
  services::HttpOptions options;
  options.timeoutSeconds = timeOut;
  services::Platform().http->Get(uri, options, IfAlive(*this, [callback](const services::HttpResponse& response) {
                                   Log::Info("error: {}", response.error);
                                   if (!response.error.empty()) return callback(response.error, nullptr);
                                   std::optional<Bitmap> picture = Bitmap::Decode(response.body);
                                   if (!picture) return callback("The download is no picture", nullptr);
                                   callback({}, std::make_shared<const Bitmap>(std::move(*picture)));
                                 }));
}

}  // namespace pellido::Quenda::Utils
