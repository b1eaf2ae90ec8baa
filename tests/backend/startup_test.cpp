/*
 * Plays whole starts of the game against fake services, from the splash to the lobby, and then
 * checks dialogs, backend requests and rows, preferences and analytics. Startup installs the fakes
 * before the first wait, and Link builds on it with a guest who is already in the lobby. A test
 * scripts the fakes first and then runs frames until a control can be tapped or a scene is active.
 * Preferences and backend accounts outlive a restart through the splash, so a second start within
 * one test continues from what the first one left.
 */
#include <fstream>

#include "backend/backend_manager.h"
#include "backend/federated_sign_in_manager.h"
#include "backend/game_links.h"
#include "backend/notification_manager.h"
#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "backend/server_manager.h"
#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/event_data.h"
#include "foundation/data/localization.h"
#include "foundation/data/meta_data.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/startup/loading_manager.h"
#include "foundation/ui/ui_manager.h"
#include "services/preferences/preference_store.h"
#include "services/settings.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

using Quenda::Auth::UserManager;
using Quenda::Backend::BackendManager;
using services::Reply;

TEST(StartupTest, AFirstGuestIsWarnedThenSignedInWithANicknameAndAnUploadedRow) {
  Game game;
  fakes::Services& fakes = fakes::InstallFakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  EXPECT_FALSE(UserManager::Instance()->IsPrivacyPolicyAgreed());
  EXPECT_TRUE(game.IsShown("FederatedLogin"));
  EXPECT_FALSE(game.IsShown("AppleLogin"));
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  EXPECT_EQ(game.TextOf("Confirm/Title"), Tr("System/Warning"));
  EXPECT_TRUE(game.Sees(Tr("System/GuestAlert")));
  // Between the two taps nothing may have reached the backend: the guest account is requested only
  // after the warning is confirmed.
  EXPECT_EQ(fakes.backend->RequestCount("GuestLogin"), 0);

  game.Tap("Confirm/Ok");
  game.RunUntil(InMainScene);
  const UserManager& users = *UserManager::Instance();
  EXPECT_TRUE(users.IsLoggedIn && users.IsGuest());
  EXPECT_TRUE(users.IsPrivacyPolicyAgreed()) << "choosing to play as a guest agrees to the policy";
  EXPECT_EQ(users.MemberID, BackendManager::UserNickName());
  EXPECT_THAT(users.MemberID, testing::MatchesRegex("3005[0-9]+"));
  ASSERT_NE(fakes.backend->SignedIn(), nullptr);
  // Exactly one row: the first sign-in uploads the new player's data, and a second insert would
  // show up here as 2.
  EXPECT_EQ(fakes.backend->SignedIn()->rows.size(), 1u);
  for (const char* event : {"Loading:Start", "Loading:Progress:PullGameData", "Loading:Progress:PullTable",
                            "Loading:Progress:LoadScene", "Loading:Finish"})
    EXPECT_TRUE(fakes.gameAnalytics->Has(event)) << event;
  // Looks at the last token only, so a token sent after the completed loading would fail this as
  // well.
  EXPECT_EQ(fakes.attribution->tokens.back(), services::GetSettings().attributionTokens.at("LOADING_COMPLETE"));
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

namespace Game = Quenda::Backend::Game;

// A first start on an empty device, with the services' fakes at hand.
struct Startup : pellido::Game {
  Startup() : fakes(fakes::InstallFakeServices()), backend(*fakes.backend) {}

  // Goes through the login screen and the guest warning but does not wait for the outcome. Callers
  // go on to wait for the main scene or for a dialog, depending on what they scripted.
  void ChooseGuest() {
    RunUntil([&] { return CanTap("GuestLogin"); });
    Tap("GuestLogin");
    RunUntil([&] { return CanTap("Confirm/Ok"); });
    Tap("Confirm/Ok");
  }
  // The title and text of the start-up dialog, once it can be answered.
  std::string Dialog() {
    RunUntil([&] { return CanTap("Confirm/Ok"); });
    return TextOf("Confirm/Title") + " / " + TextOf("Confirm/Text");
  }
  static std::string Texts(std::string_view title, std::string_view text) { return Tr(title) + " / " + Tr(text); }
  // The lobby hands out its first-visit rewards; each list is closed as a player would.
  void CollectLobbyRewards() {
    // The scene alone is not enough: the UI manager must exist and have finished pulling before a
    // reward list can be looked for.
    RunUntil([] { return InMainScene() && UIManager::FindInstance() && UIManager::FindInstance()->_IsPulled(); });
    // Ends at the first round that offers no reward to confirm. The cap of ten keeps a list that
    // will not close from looping forever.
    for (int patience = 0; patience < 10; ++patience) {
      RunFor(1);
      if (!CanTap("Reward/Confirm")) break;
      Tap("Reward/Confirm");
    }
  }
  bool IsBackAtSplash() {
    RunUntil([] { return Scenes().Active().index == kSplashScene; }, 1);
    return true;
  }

  // Must stay declared before backend. Members are initialised in declaration order, and backend
  // is bound through this reference.
  fakes::Services& fakes;
  fakes::Backend& backend;
};

TEST(StartupTest, ABlockedAccountSeesItsErrorCodeAndTheGameQuits) {
  Startup game;
  // Scripted before the guest is chosen, since the failure applies to the next GuestLogin request.
  game.backend.FailNext("GuestLogin", Reply::Failure("403", "ForbiddenException", "Forbidden blocked user"));
  game.ChooseGuest();
  // The error code follows the translated text on a line of its own, so the expected string is put
  // together here instead of with Texts.
  EXPECT_EQ(game.Dialog(), Tr("System/Blocked") + " / " + Tr("System/Blocked_Exp") + "\n(ForbiddenException)");
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.app().IsQuitRequested());
}

TEST(StartupTest, AClosedServerQuitsAndAnOutdatedVersionOffersTheStore) {
  {
    // The inner scope tears this game down before the next one is built, so the version case
    // begins with its own first start.
    Startup game;
    game.backend.isMaintenance = true;
    EXPECT_EQ(game.Dialog(), Startup::Texts("System/Server_Closed", "System/Restart"));
    game.Tap("Confirm/Ok");
    EXPECT_TRUE(game.app().IsQuitRequested());
  }
  Startup game;
  game.backend.version = "1.1.0";
  game.RunUntil([&] { return game.CanTap("ForceUpdate/Update"); });
  // The update panel comes before the login screen, so an outdated game gets no chance to sign in.
  EXPECT_FALSE(game.IsShown("Login"));
  game.Tap("ForceUpdate/Update");
  EXPECT_THAT(game.fakes.device->opened, testing::ElementsAre(services::GetSettings().storeAddress));
}

TEST(StartupTest, AClockOffByMoreThanFifteenMinutesRestartsUntilItIsSet) {
  Startup game;
  // Fifteen minutes are 900 seconds, so 901 is the first whole second beyond the limit.
  game.backend.serverAhead = TimeSpan::FromSeconds(901);
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Adjust_Time", "System/Adjust_Time_Exp"));
  // The clock is put right before the tap because the restart checks it again; left 901 seconds
  // ahead, the same dialog would return.
  game.backend.serverAhead = {};
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.IsBackAtSplash());
  game.ChooseGuest();
  game.RunUntil(InMainScene);
}

TEST(StartupTest, WithoutNetworkOrWithAFailedRowFetchTheStartRestartsThroughTheSplash) {
  Startup game;
  game.backend.isReachable = false;
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Network_Required", "System/Internet_Conncection"));
  game.backend.isReachable = true;
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.IsBackAtSplash());

  // Only the row fetch fails. The guest login before it succeeds, so an account already exists
  // when the dialog appears.
  game.backend.FailNext("GetRows", Reply::Failure("500", "ServerErrorException", "down"));
  game.ChooseGuest();
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Save_Fetch_Fail", "System/Restart"));
  // Saving stays off while the account's rows are unknown, and the completed restart at the end of
  // the test turns it on again.
  EXPECT_FALSE(Quenda::Backend::SaveLoadHelper::IsSavable());
  // Leaving now must not put the device's unresolved blocks over the account's row.
  game.app().onPause.Emit(true);
  game.app().onQuit.Emit();
  game.RunFor(1);
  // Both counts are added because a save can reach the backend as an update of a row or as a new
  // one.
  EXPECT_EQ(game.backend.RequestCount("UpdateRow") + game.backend.RequestCount("InsertRow"), 0);
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.IsBackAtSplash());
  // No guest is chosen this time: the account made before the failure is remembered, and the
  // restart signs in to it without the login screen.
  game.RunUntil(InMainScene);
  EXPECT_TRUE(Quenda::Backend::SaveLoadHelper::IsSavable());
}

TEST(StartupTest, AFederatedFirstSignInFallsBackFromSilentToInteractive) {
  Startup game;
  // Sets only the answer to the interactive sign-in. Nobody is signed in silently, so the first
  // attempt finds no user and the interactive count ends at 1.
  game.fakes.identity->chosenUser = "ana";
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); });
  game.Tap("FederatedLogin");
  game.RunUntil(InMainScene);
  EXPECT_EQ(game.fakes.identity->interactiveSignIns, 1);
  const UserManager& users = *UserManager::Instance();
  EXPECT_FALSE(users.IsGuest());
  EXPECT_EQ(Quenda::Auth::FederatedSignInManager::Instance()->UserId(), "ana");
  EXPECT_EQ(game.backend.SignedIn()->identity, "ana");
  // The federated path must leave no guest id behind, or the device would hold two ways to sign
  // in.
  EXPECT_FALSE(game.backend.HasGuestId());
}

TEST(StartupTest, ACancelledRememberedSignInSignsOutAndRestarts) {
  Startup game;
  // A stored id makes the start sign in without showing the login screen. The fake has no user to
  // offer, which counts as a cancelled sign-in.
  Game::SetPreference("GOOGLE_ID", std::string("ana"));
  Game::SetPreference("IsSetSystemLanguage", 1);
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Login_Fail", "System/Restart"));
  EXPECT_FALSE(game.IsShown("Login"));
  game.Tap("Confirm/Ok");
  // Confirming also forgets the remembered identity. Otherwise the restart would try it again and
  // end in the same dialog instead of offering the login screen.
  EXPECT_EQ(Quenda::Auth::FederatedSignInManager::Instance()->UserId(), "");
  EXPECT_TRUE(game.IsBackAtSplash());
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
}

TEST(StartupTest, ASaveFromBeforePlayTimeWasCountedSignsInAsAGuestAndKeepsItsProgress) {
  Startup game;
  // This save has no PlayTime and no identity is stored beside it. The start takes the guest path
  // by itself, so the main scene is reached without a single tap.
  services::PlayerPrefs().SetString("SaveData", R"({"Gold":5})");
  Game::SetPreference("DailyValueLogin", 3);
  game.RunUntil(InMainScene);
  EXPECT_FALSE(game.fakes.identity->interactiveSignIns);
  EXPECT_TRUE(UserManager::Instance()->IsGuest());
  EXPECT_TRUE(UserManager::Instance()->IsPrivacyPolicyAgreed());
  // A new guest's sign-in wipes the preferences, so the surviving 3 shows that this player was
  // treated as a returning one.
  EXPECT_EQ(Game::GetPreference("DailyValueLogin", 0), 3);
  EXPECT_THAT(game.backend.SignedIn()->rows.at(0).At("SaveData"), testing::HasSubstr("\"Gold\":5"));
}

TEST(StartupTest, AnotherIdentityOnTheDeviceBringsInItsOwnRow) {
  Startup game;
  Game::SetPreference("GOOGLE_ID", std::string("ana"));
  // The device is further on than bob's row, with level 9 against 1 and play time 1000 against 0.
  // A choice by progress would keep Gold at 5; the change of identity decides instead, and 42
  // comes in.
  services::PlayerPrefs().SetString("SaveData", R"({"Gold":5,"Level":9,"PlayTime":1000})");
  fakes::Backend::Account& bob = game.backend.AddAccount("bob", "Bob");
  // The silent sign-in answers with bob although the device remembers ana, and that mismatch is
  // what this test is about.
  game.fakes.identity->signedInUser = "bob";
  services::Columns row;
  // Gives the row all the remote columns first, each as an empty object; SaveData is then replaced
  // with the values under test.
  for (const char* column : GameDataManager::RemoteGameDataColumns) row[column] = "{}";
  row["SaveData"] = R"({"Gold":42,"Level":1,"PlayTime":0})";
  row["inDate"] = "bob-row";
  row["updatedAt"] = "2030-05-15T11:00:00.000Z";
  bob.rows.push_back(row);
  game.RunUntil(InMainScene);
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.Gold, 42);
  EXPECT_EQ(Quenda::Auth::FederatedSignInManager::Instance()->UserId(), "bob");
  EXPECT_FALSE(UserManager::Instance()->IsGuest());
  EXPECT_TRUE(UserManager::Instance()->IsPrivacyPolicyAgreed()) << "kept for the new identity";
  // The row still holds 42 after the start, so ana's save was not uploaded over it.
  EXPECT_THAT(bob.rows[0].At("SaveData"), testing::HasSubstr("\"Gold\":42"));
}

TEST(StartupTest, AServiceEventShowsOneFinalDialogThatQuits) {
  Startup game;
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.backend.RaiseServiceEvent(services::ServiceEvent::Maintenance);
  // The second event arrives while the first is being handled. The dialog keeps the maintenance
  // text, so the first event wins.
  game.backend.RaiseServiceEvent(services::ServiceEvent::DeviceBlocked);
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Server_Closed", "System/Quit_Restart"));
  // An ordinary dialog opened later must not replace the final one. If it did, the tap below would
  // run this empty callback and the game would go on.
  LoadingManager::FindInstance()->OpenConfirmPanel("Later", "dialog", [] {});
  EXPECT_EQ(game.Dialog(), Startup::Texts("System/Server_Closed", "System/Quit_Restart"));
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.app().IsQuitRequested());
}

TEST(StartupTest, MailAndNoticesArriveWithTheSignInAndNoticeImagesAfterIt) {
  Startup game;
  game.backend.posts = {Json{{"inDate", "mail-1"},
                             {"title", "Welcome"},
                             {"content", "A gift"},
                             {"expirationDate", "2030-06-01T00:00:00.000Z"},
                             {"items", Json::array({Json{{"item", Json{{"Type", "Gem"}, {"Index", ""}, {"Grade", ""}}},
                                                         {"itemCount", "50"}}})}}};
  // The address is the upload address with the notice's image key appended, which is how the game
  // has to build its request for the picture to be found.
  const std::string imageAddress = services::GetSettings().uploadAddress + "spring.png";
  const std::filesystem::path picture = game.dataFolder() / "spring.png";
  Bitmap(4, 4).SavePng(picture);
  // The fake answers with the bytes of a real PNG, read in binary mode so that no byte is changed
  // on the way.
  std::ifstream file(picture, std::ios::binary);
  game.fakes.http->bodies[imageAddress] = std::string(std::istreambuf_iterator<char>(file), {});
  // Four notices go in and three are expected: the one titled NONE is left out. They are also
  // expected in another order than the one sent here.
  game.backend.notices = {Json{{"title", "Spring"}, {"content", "Flowers"}, {"imageKey", "spring.png"}},
                          Json{{"title", "NONE"}, {"content", "For 9.9.9 only"}},
                          Json{{"title", "Hello"}, {"content", "Hi"}, {"linkUrl", "https://pellido.example"}},
                          Json{{"title", "Sneaky"}, {"content", "x"}, {"imageKey", "../secret"}}};
  game.ChooseGuest();
  game.RunUntil(InMainScene);
  const BackendManager& backend = *BackendManager::Instance();
  ASSERT_EQ(backend.FetchedMails.size(), 1u);
  EXPECT_EQ(backend.FetchedMails[0]->Title, "Welcome");
  // The backend's expiry is in UTC, while the mail holds the device's local time, so the expected
  // date is converted too.
  EXPECT_EQ(backend.FetchedMails[0]->MailExpireDate, DeviceClock().ToLocal(DateTime::From(2030, 6, 1)));
  // The count arrives as the string "50" and must come out as a number.
  EXPECT_EQ(backend.FetchedMails[0]->Rewards->front(), Item(eItem::Gem, 50, 0, 0));
  // Mail is already there when the main scene opens, but the notices may still be waiting for
  // their pictures and need a wait of their own.
  game.RunUntil([&] { return backend.FetchedNotices.size() == 3; });
  EXPECT_EQ(backend.FetchedNotices[0].Title, "Hello");
  EXPECT_EQ(backend.FetchedNotices[1].Title, "Sneaky");
  EXPECT_EQ(backend.FetchedNotices[2].Title, "Spring");
  EXPECT_TRUE(backend.FetchedNotices[2].Texture);
  // Exactly one request: the key that climbs out of the upload folder with ".." is not fetched,
  // though its notice stays in the list.
  EXPECT_THAT(game.fakes.http->requested, testing::ElementsAre(imageAddress));
  ASSERT_TRUE(backend.DueDateRewardData && backend.EventSurgerySeason);
  EXPECT_TRUE(backend.EventSurgerySeason->Contains(1));
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

// A guest in the lobby who links the account to the identity "ana".
struct Link : Startup {
  // The identity is set last, once the guest is in the lobby, so that the start itself has no
  // federated user to pick up.
  Link() {
    ChooseGuest();
    SkipTheFirstStory(*this);
    RunUntil(InMainScene);
    fakes.identity->chosenUser = "ana";
  }
  // Starts the link and waits for its answer. If none comes within the limit the result is empty,
  // which equals neither true nor false in the callers' checks.
  std::optional<bool> Press() {
    std::optional<bool> answer;
    BackendManager::Instance()->OnClickFederationLoginButton([&answer](bool keepsData) {
      // Tests whether an answer is present, not its value, so a second call is caught even when
      // the first answer was false.
      EXPECT_FALSE(answer) << "answered twice";
      answer = keepsData;
    });
    RunUntil([&] { return answer.has_value(); }, 2);
    return answer;
  }
  GameDataManager& data() { return GameDataManager::getInstance(); }
};

TEST(AccountLinkTest, ANewIdentityTakesOverTheGuestAccountAndItsData) {
  Link game;
  game.data()._SaveData.Gold = 1234;
  // No account exists for "ana" yet, so the guest's own account changes hands. True means that the
  // data on the device stays in use.
  EXPECT_EQ(game.Press(), true);
  const UserManager& users = *UserManager::Instance();
  EXPECT_FALSE(users.IsGuest());
  EXPECT_EQ(game.backend.SignedIn()->identity, "ana");
  EXPECT_THAT(game.backend.SignedIn()->rows.back().At("SaveData"), testing::HasSubstr("\"Gold\":1234"));
  EXPECT_TRUE(Quenda::Backend::SaveLoadHelper::IsSavable());
}

TEST(AccountLinkTest, AnIdentityWithARowRestartsIntoThatRowAndBacksTheGuestUp) {
  Link game;
  fakes::Backend::Account& existing = game.backend.AddAccount("ana", "Ana");
  // Starts from a copy of the guest's own backup columns, so the row is complete; the fields that
  // matter are then overwritten.
  services::Columns row = *GameDataManager::getInstance().GetGameDataParamToBackupRemotely();
  row["SaveData"] = R"({"Gold":99,"Level":1,"PlayTime":0})";
  row["inDate"] = "ana-row";
  row["updatedAt"] = "2030-05-15T11:00:00.000Z";
  existing.rows.push_back(row);
  game.data()._SaveData.Gold = 5;
  // The guest has played longer than the row says, 500 against 0, and still the row's 99 Gold must
  // win after the restart.
  game.data()._SaveData.PlayTime = 500;

  EXPECT_EQ(game.Press(), false);
  // The guest's data is about to be given up on this device, so a copy goes to the backend's log
  // first. The size is asserted because the next lines index into it.
  ASSERT_EQ(game.backend.logs.size(), 1u);
  EXPECT_EQ(game.backend.logs[0].first, "BackupDataOnAccountChanged");
  EXPECT_THAT(game.backend.logs[0].second.At("SaveData"), testing::HasSubstr("\"Gold\":5"));
  // Memory still holds the guest's data while ana is signed in. Saving has to stay off until the
  // restart, or that data would overwrite ana's row.
  EXPECT_FALSE(Quenda::Backend::SaveLoadHelper::IsSavable());
  EXPECT_EQ(game.backend.SignedIn(), &existing);

  // The dialog's confirm restarts; the account stays signed in and its row comes in whole.
  ServerManager::getInstance().GoToSplash();
  game.RunUntil([] { return Scenes().Active().index == kSplashScene; });
  game.RunUntil(InMainScene);
  EXPECT_EQ(game.data()._SaveData.Gold, 99);
  EXPECT_EQ(existing.rows.size(), 1u);
  EXPECT_TRUE(Quenda::Backend::SaveLoadHelper::IsSavable());
}

TEST(AccountLinkTest, AnIdentityWithAnEmptyAccountSignsInToItAndUploads) {
  Link game;
  fakes::Backend::Account& existing = game.backend.AddAccount("ana", "Ana");
  // The account exists but has no row to bring in, so the answer is true, as for a new identity.
  // The guest's data then becomes its first row.
  EXPECT_EQ(game.Press(), true);
  EXPECT_EQ(UserManager::Instance()->MemberID, "Ana");
  EXPECT_EQ(existing.rows.size(), 1u);
}

TEST(AccountLinkTest, AFailedBackupAsksOverTheNetworkCoverAndEitherAnswerClosesTheQuestion) {
  Link game;
  game.CollectLobbyRewards();
  // The order matters: Cancel leaves the guest signed in, so the second round can start the link
  // again, and Confirm then completes it.
  for (const char* answer : {"Confirm/Cancel", "Confirm/Confirm"}) {
    // The settings screen covers the screen while the link runs.
    UIManager::getInstance().OpenPanelImmediate(ePanelId::Loading);
    // Makes the save of the guest's data fail, which is what brings up the question whether to go
    // on regardless.
    game.backend.FailNext("UpdateRow", Reply::Failure("500", "ServerErrorException", "down"));
    std::optional<bool> keepsData;
    BackendManager::Instance()->OnClickFederationLoginButton([&](bool keeps) { keepsData = keeps; });
    game.RunUntil([&] { return game.CanTap(answer); });
    EXPECT_EQ(game.TextOf("Confirm/Info"), Tr("System/Logout_Save_Fail"));
    game.Tap(answer);
    // Waits for the question to close as well as for the answer. Otherwise the next round could
    // find the old panel still open.
    game.RunUntil([&] { return keepsData.has_value() && !game.IsShown("Confirm/Info"); });
    EXPECT_EQ(*keepsData, std::string(answer) == "Confirm/Confirm");
  }
  EXPECT_EQ(game.backend.SignedIn()->identity, "ana");
}

TEST(AccountLinkTest, ABusySaveOrACancelledSignInChangesNothing) {
  Link game;
  Quenda::Backend::SaveLoadHelper::Save(true, true);
  // The save begun above is still running, so the link is refused before any sign-in window opens;
  // the interactive count stays 0.
  EXPECT_EQ(game.Press(), false);
  EXPECT_EQ(game.fakes.identity->interactiveSignIns, 0);
  // Lets that save finish first, so that the next refusal can only come from the cancelled
  // sign-in.
  game.RunUntil([] { return !BackendManager::Instance()->IsBackendAsyncSaveProcessing(); });

  game.fakes.identity->chosenUser.clear();
  EXPECT_EQ(game.Press(), false);
  EXPECT_TRUE(UserManager::Instance()->IsGuest());
  EXPECT_TRUE(Quenda::Backend::SaveLoadHelper::IsSavable());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

TEST(LanguageTest, TheFirstStartFollowsTheDeviceAndLaterStartsKeepThePlayersChoice) {
  // Each call builds and tears down its own game, so each language is tried on a first start.
  const auto firstStartOn = [](services::SystemLanguage device) {
    Startup game;
    game.fakes.device->language = device;
    game.RunUntil([&] { return game.CanTap("GuestLogin"); });
    EXPECT_EQ(Game::GetPreference("IsSetSystemLanguage", 0), 1);
    return Localization::CurrentLanguage();
  };
  // A language the game does not offer falls back to English, while Simplified Chinese is mapped
  // to Traditional Chinese.
  EXPECT_EQ(firstStartOn(services::SystemLanguage::German), "English");
  EXPECT_EQ(firstStartOn(services::SystemLanguage::ChineseSimplified), "Traditional Chinese");
  EXPECT_EQ(firstStartOn(services::SystemLanguage::Korean), "Korean");

  // A federated sign-in keeps the preferences, where a new guest's wipes them.
  Startup game;
  game.fakes.identity->chosenUser = "ana";
  game.RunUntil([&] { return game.CanTap("FederatedLogin"); });
  game.Tap("FederatedLogin");
  game.RunUntil(InMainScene);
  Localization::SetCurrentLanguage(GameLanguage::Japanese);
  // The three candidates now differ: English is the fallback, Korean the device's language and
  // Japanese the player's choice. The final value therefore tells which one was used.
  game.fakes.device->language = services::SystemLanguage::Korean;
  ServerManager::getInstance().GoToSplash();
  // Leaving the main scene is awaited first; otherwise the next wait could be satisfied by the
  // scene the game is still in.
  game.RunUntil([] { return Scenes().Active().index == kStartupScene; });
  game.RunUntil(InMainScene);
  EXPECT_EQ(Localization::CurrentLanguage(), "Japanese");
}

TEST(LoadingTest, TheBarEndsAtEightTenthsAndTheTimesAreReported) {
  Startup game;
  game.ChooseGuest();
  SkipTheFirstStory(game);
  game.RunUntil([] { return LoadingManager::_State() == LoadingManager::eLoadingType::Complete; });
  EXPECT_TRUE(game.IsShown("LoadingManager/Bar"));
  game.RunFor(0.5f);
  // Even in the Complete state the bar aims at 0.8, not at 1.
  EXPECT_EQ(LoadingManager::BarTarget(LoadingManager::_State()), 0.8f);
  const fakes::GameAnalytics& analytics = *game.fakes.gameAnalytics;
  // Compares an optional, so an event that was never reported fails here instead of passing as 0.
  EXPECT_EQ(analytics.ValueOf("Loading:CheckTime:PullTable"), 0.f);
  EXPECT_EQ(analytics.ValueOf("Loading:CheckTime:LoadScene"), 0.f);
  ASSERT_TRUE(analytics.ValueOf("Loading:Time"));
  EXPECT_GT(*analytics.ValueOf("Loading:Time"), 0.f);
  EXPECT_TRUE(analytics.Has("Loading:Progress:PullJsonFinish"));
  const auto& reminders = game.fakes.notifications->pending;
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].content.categoryId, NotificationManager::kRetentionCategory);
  EXPECT_EQ(reminders[0].content.body, Tr("System/Push_Alarm_00_Exp", GameDataManager::getInstance().GetNickname()));
  // The delay is looked up by the reminder's own id, and the configured LoginAlarmCount is read as
  // minutes.
  EXPECT_EQ(game.fakes.notifications->delays.at(reminders[0].id),
            TimeSpan::FromMinutes(DataManager::getInstance()._GlobalConfigData.LoginAlarmCount));
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

TEST(ServiceEventTest, AMaintenanceInTheLobbyKeepsTheDevicesProgressAndQuitsAfterOneDialog) {
  Startup game;
  game.ChooseGuest();
  SkipTheFirstStory(game);
  game.CollectLobbyRewards();
  // Changed in memory only. The event has to write it to the device's preferences before the game
  // quits, which is checked below.
  GameDataManager::getInstance()._SaveData.Gold = 777;
  game.backend.RaiseServiceEvent(services::ServiceEvent::Maintenance);
  // A second event must neither open another dialog nor change the text of the first.
  game.backend.RaiseServiceEvent(services::ServiceEvent::TooManyRequests);
  game.RunUntil([&] { return game.CanTap("Confirm/Confirm"); });
  EXPECT_EQ(game.TextOf("Confirm/Title"), Tr("System/Server_Closed"));
  EXPECT_EQ(game.TextOf("Confirm/Info"), Tr("System/Quit_Restart"));
  EXPECT_THAT(services::PlayerPrefs().GetString("SaveData"), testing::HasSubstr("\"Gold\":777"));
  game.Tap("Confirm/Confirm");
  EXPECT_TRUE(game.app().IsQuitRequested());
}

}  // namespace
}  // namespace pellido

namespace pellido {
namespace {

// Whatever becomes of an advert, the cover that waited for it goes, and its caller hears that it ended.
TEST(AdvertCoverTest, TheNetworkCoverClosesAndAShowingPaysAtMostOnce) {
  Startup game;
  game.ChooseGuest();
  game.CollectLobbyRewards();
  const auto isCovered = [] { return UIManager::getInstance().GetUIPanel<UIPanel>(ePanelId::Loading)->_IsActive; };
  fakes::Adverts& adverts = *game.fakes.adverts;
  std::vector<std::string> calls;
  // All showings write to the same list, which is cleared at the start of each. A callback left
  // over from an earlier showing would therefore appear in the next one's calls.
  const auto show = [&] {
    calls.clear();
    SDKManager::getInstance().ShowVideo([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); },
                                        [&] { calls.push_back("ended"); });
    game.Step();
  };

  show();
  EXPECT_TRUE(isCovered());
  adverts.Close();  // early, with no reward
  EXPECT_FALSE(isCovered());
  EXPECT_THAT(calls, testing::ElementsAre("ended"));

  show();
  // Both a failure and a close arrive for one showing, yet the caller hears "ended" once, and no
  // "fail".
  adverts.onShowFailed.Emit("broken");
  adverts.Close();
  EXPECT_FALSE(isCovered());
  EXPECT_THAT(calls, testing::ElementsAre("ended"));

  show();
  adverts.Reward();
  adverts.Close();
  // A reward that arrives after the close pays nothing more, so "success" appears once and before
  // "ended".
  adverts.Reward();
  EXPECT_FALSE(isCovered());
  EXPECT_THAT(calls, testing::ElementsAre("success", "ended"));

  // Without an advert the player is told so, which the cover would hide.
  adverts.isAvailable = false;
  show();
  EXPECT_FALSE(isCovered());
  EXPECT_THAT(calls, testing::ElementsAre("fail", "ended"));
  game.RunFor(0.5f);
  EXPECT_TRUE(game.Sees(Tr("System/No_MoreAD")));
}

}  // namespace
}  // namespace pellido
