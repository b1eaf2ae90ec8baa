/*
 * Keeps one downloader alive across scenes and fetches textures through the platform's HTTP
 * client. Instance and OnCreated share one cached handle in the application state.
 */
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
  // A second copy, such as one from reloading the start-up scene, removes itself. The comparison
  // with this is needed because Instance may have cached this very component before OnCreated ran.
  if (cached && cached.Get() != this) return node().Destroy();
  cached = *this;
  Scenes().KeepAcrossScenes(node());
}

void HTTPMethods::GET_TEXTURE(const std::string& uri, TextureCallback callback) {
  services::HttpOptions options;
  options.timeoutSeconds = timeOut;
  services::Platform().http->GetTexture(
      uri, options, IfAlive(*this, [callback](const std::string& error, std::shared_ptr<const Bitmap> texture) {
        Log::Info("error: {}", error);
        callback(error, std::move(texture));
      }));
}

}  // namespace pellido::Quenda::Utils
