// Downloads the pictures of notices. It lives in the start-up scene and is kept from then on, because the pictures
// keep arriving after the lobby has opened.
#pragma once

#include "foundation/engine.h"
#include "services/http/http_client.h"

namespace pellido::Quenda::Utils {

class HTTPMethods : public Component {
 public:
  using TextureCallback = services::HttpClient::TextureHandler;

  int timeOut = 5;  // seconds

  // The kept instance, else the first one in the loaded scenes, else none.
  static HTTPMethods* Instance();

  // The error is empty after a success. The callback never runs once this component is gone.
  void GET_TEXTURE(const std::string& uri, TextureCallback callback);

 private:
  void OnCreated() override;
};

}  // namespace pellido::Quenda::Utils

namespace pellido::Quenda::Backend {
using Utils::HTTPMethods;
}  // namespace pellido::Quenda::Backend
