/*
 * Brings up the account picker, the rewarded advert and the review prompt of the local services
 * over a started game. The tests drive them through members of the local classes, so the static
 * casts hold only while the platform runs those local services.
 */
#include "gallery/gallery.h"
#include "services/adverts/local_adverts.h"
#include "services/identity/local_identity.h"
#include "services/platform.h"
#include "services/review/local_review.h"

namespace pellido {
namespace {

// What the phone draws over the game, over the start-up screen.
struct SystemScreen : Game {
  SystemScreen() {
    RunFor(3);
    // After the start-up, which takes the device's language.
    Terms().SetLanguage(LanguageCode(GalleryLanguage()));
  }
};

TEST(Gallery, AccountPicker) {
  SystemScreen game;
  auto& identity = static_cast<services::LocalIdentity&>(*services::Platform().identity);
  for (const char* name : {"Dr Ada", "Nurse Bo"}) {
    // Two accounts are chosen first, so the third sign-in, the one snapped, follows earlier
    // choices.
    identity.SignIn({});
    identity.Choose(name);
  }
  identity.SignIn({});
  game.Step();
  Snap(game, "AccountPicker");
  identity.Cancel();
}

TEST(Gallery, Advert) {
  SystemScreen game;
  auto& adverts = static_cast<services::LocalAdverts&>(*services::Platform().adverts);
  adverts.ShowRewardedVideo("gallery");
  game.RunFor(1.5f);
  Snap(game, "Advert");
  // The 1.5 seconds already played come on top, so this ends past the advert's full length.
  game.RunFor(services::LocalAdverts::kPlaySeconds);
  Snap(game, "AdvertRewarded");
  adverts.Close();
}

TEST(Gallery, ReviewPrompt) {
  SystemScreen game;
  auto& review = static_cast<services::LocalReview&>(*services::Platform().review);
  review.RequestReviewFlow(
      [&](services::ReviewErrorCode, services::ReviewInfo info) { review.LaunchReviewFlow(info, {}); });
  game.Step(2);
  // The star is tapped before the picture, which therefore shows a rating given.
  game.Tap("ReviewPrompt/Card/Stars/Star4");
  Snap(game, "ReviewPrompt");
}

}  // namespace
}  // namespace pellido
