#include "backend/backend_manager.h"
#include "backend/user_manager.h"
#include "services/settings.h"
#include "support/fake_services.h"
#include "support/game.h"

namespace pellido {
namespace {

using Quenda::Auth::UserManager;
using Quenda::Backend::BackendManager;

bool InMainScene() { return Scenes().Active().name == kMainSceneName; }

TEST(StartupTest, AFirstGuestIsWarnedThenSignedInWithANicknameAndAnUploadedRow) {
  Game game;
  fakes::Services& fakes = fakes::FakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  EXPECT_TRUE(game.IsShown("FederatedLogin"));
  EXPECT_FALSE(game.IsShown("AppleLogin"));
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  EXPECT_EQ(game.TextOf("Confirm/Title"), Tr("System/Warning"));
  EXPECT_TRUE(game.Sees(Tr("System/GuestAlert")));
  EXPECT_EQ(fakes.backend->RequestCount("GuestLogin"), 0);

  game.Tap("Confirm/Ok");
  game.RunUntil(InMainScene);
  const UserManager& users = *UserManager::Instance();
  EXPECT_TRUE(users.IsLoggedIn && users.IsGuest());
  EXPECT_EQ(users.MemberID, BackendManager::UserNickName());
  EXPECT_THAT(users.MemberID, testing::MatchesRegex("3005[0-9]+"));
  ASSERT_NE(fakes.backend->SignedIn(), nullptr);
  EXPECT_EQ(fakes.backend->SignedIn()->rows.size(), 1u);
  for (const char* event : {"Loading:Start", "Loading:Progress:PullGameData", "Loading:Progress:PullTable",
                            "Loading:Progress:LoadScene", "Loading:Finish"})
    EXPECT_TRUE(fakes.gameAnalytics->Has(event)) << event;
  EXPECT_EQ(fakes.attribution->tokens.back(), services::GetSettings().attributionTokens.at("LOADING_COMPLETE"));
}

}  // namespace
}  // namespace pellido
