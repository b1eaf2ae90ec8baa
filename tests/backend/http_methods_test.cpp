/*
 * Asks the shared HTTP instance for a picture that cannot be found and checks that its callback
 * reports a non-empty error and a null texture.
 */
#include "backend/http_methods.h"

#include "services/settings.h"
#include "support/game.h"

namespace pellido {
namespace {

using Quenda::Utils::HTTPMethods;

TEST(HttpMethodsTest, APictureThatIsNotThereAnswersWithAnErrorAndNoTexture) {
  Game game;
  game.RunUntil([] { return HTTPMethods::Instance() != nullptr; });
  std::optional<std::string> error;
  // Starts as a real bitmap, so the final null check passes only if the callback overwrote it.
  std::shared_ptr<const Bitmap> texture = std::make_shared<const Bitmap>(1, 1);
  HTTPMethods::Instance()->GET_TEXTURE(services::GetSettings().uploadAddress + "missing.png",
                                       [&](const std::string& text, std::shared_ptr<const Bitmap> picture) {
                                         error = text;
                                         texture = std::move(picture);
                                       });
  // The extra second leaves room for a failure that comes only at the timeout.
  game.RunUntil([&] { return error.has_value(); }, HTTPMethods::Instance()->timeOut + 1.f);
  EXPECT_FALSE(error->empty());
  EXPECT_FALSE(texture);
}

}  // namespace
}  // namespace pellido
