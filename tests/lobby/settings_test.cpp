// The settings screen's own controls, played by taps on the real game: switches, volumes, the save's cool-down, the
// nickname and the account's deletion.
#include "services/settings.h"

#include "backend/user_manager.h"
#include "foundation/data/localization.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_settings.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/settings/ui_setting_panel.h"
#include "services/backend/backend_store.h"
#include "services/backend/local_backend.h"
#include "services/platform.h"
#include "services/preferences/preference_store.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/screen_stage.h"

namespace pellido {
namespace {

constexpr const char* kAccount = "Setting/List/Content/Account";
constexpr const char* kDevice = "Setting/List/Content/Device";

UIManager& Ui() { return UIManager::getInstance(); }
SettingData& Settings() { return GameDataManager::getInstance()._SettingData; }
std::string Path(std::string_view root, std::string_view rest) { return std::string(root) + "/" + std::string(rest); }

// The constructor leaves the settings open over a lobby cleared of first-visit rewards, so a test
// can tap controls at once. Closing and reopening go through the same helpers.
struct SettingsScreen : Game {
  SettingsScreen() {
    PlayToTheLobby(*this);
    CloseFirstVisitRewards(*this);
    Open();
  }
  void Open() {
    Tap("LobbyBar/Tabs/Tab4");
    RunUntil([] { return Ui().GetNowPanelId() == ePanelId::Setting; });
    RunFor(0.4f);
  }
  void Close() {
    Back();
    RunUntil([] { return Ui().GetNowPanelId() == ePanelId::Lobby; });
  }
  UISettingPanel& panel() { return *Ui().GetUIPanel<UISettingPanel>(ePanelId::Setting); }
  // This runs the game for 0.3 seconds before looking, so anything that counts down moves on too;
  // read a timer before calling it.
  bool Toasted(const std::string& text) {
    RunFor(0.3f);
    return Sees(text);
  }
};

TEST(SettingsTest, SwitchesAndVolumesActAtOnceAndAreStoredWhenTheScreenCloses) {
  SettingsScreen game;
  // Two switches are tapped and the joystick's is left alone, which shows that a tap changes its
  // own setting and not its neighbour's.
  game.Tap(Path(kDevice, "Damage/Switch"));
  game.Tap(Path(kDevice, "Push/Switch"));
  EXPECT_FALSE(Settings().EnableDamage);
  EXPECT_FALSE(Settings().EnableNotice);
  EXPECT_TRUE(Settings().EnableJoystick);

  Node& music = game.Find(Path(kDevice, "Music/Slider"));
  auto& list = *game.Find("Setting/List").Get<ScrollView>();
  // The slider has to be scrolled into view before it can be dragged. Its rectangle is read after
  // the next step, because the scroll moves it.
  list.SetOffset(list.OffsetOf(music));
  game.Step();
  const Rect track = music.WorldRect();
  // The drag ends one unit inside the left edge, so the volume comes out near zero but not exactly
  // zero. That is why the check allows anything below 0.05.
  game.Drag(track.Centre(), {track.min.x + 1, track.Centre().y});
  EXPECT_LT(Settings().VolumeBgm, 0.05f);
  EXPECT_FLOAT_EQ(SoundManager::getInstance().GetVolume(eAudioMixer::Bgm), Settings().VolumeBgm) << "at once";
  EXPECT_FLOAT_EQ(Settings().VolumeSfx, 0.85f);

  // The stored text is searched directly, because the settings in memory have already changed and
  // could not tell whether a write took place.
  EXPECT_EQ(services::PlayerPrefs().GetString("SettingData").find("\"EnableDamage\":false"), std::string::npos)
      << "not before the screen closes";
  game.Close();
  EXPECT_NE(services::PlayerPrefs().GetString("SettingData").find("\"EnableDamage\":false"), std::string::npos);

  // The next showing reads the block back into the controls.
  game.Open();
  EXPECT_FALSE(game.Find(Path(kDevice, "Damage/Switch")).Get<Toggle>()->IsOn());
  // The slider found before the screen closed is used again here, so this also relies on the node
  // outliving the close.
  EXPECT_FLOAT_EQ(music.Get<Slider>()->value(), Settings().VolumeBgm);

  // Quitting with the screen open keeps a change too.
  game.Tap(Path(kDevice, "Joystick/Switch"));
  // The screen is not closed first, so the joystick's change can reach the store only by way of
  // the quit. The damage switch was stored earlier and must survive the same restart.
  game.Relaunch();
  // FindInstance comes first so that Ui() is not asked for a manager the new start has yet to
  // create.
  game.RunUntil([] { return UIManager::FindInstance() && Ui()._IsPulled(); }, 60);
  EXPECT_FALSE(Settings().EnableJoystick);
  EXPECT_FALSE(Settings().EnableDamage);
}

TEST(SettingsTest, TheCloudSaveCoolsDownOnlyWhileTheScreenIsOpen) {
  SettingsScreen game;
  game.Tap(Path(kAccount, "Buttons/Save"));
  game.RunUntil([&] { return game.Sees(Tr("System/Backup_Succeed")); });
  game.RunFor(10);
  game.Tap(Path(kAccount, "Buttons/Save"));
  // The cast drops the fraction, so 19 stands for anything from 19 to just under 20. With ten
  // seconds run since the success message, about 30 were on the timer then. The value is taken
  // before Toasted runs the game further.
  const int left = static_cast<int>(game.panel().serverBackupTimerSec);
  EXPECT_EQ(left, 19);
  EXPECT_TRUE(game.Toasted(Tr("System/Save_Try_Again", left)));

  game.Close();
  // Sixty seconds is far more than the 19 or so remaining, so a count that ran on behind the
  // closed screen would have ended. The bound is 18 because the short waits with the screen open
  // still use up a little.
  game.RunFor(60);
  game.Open();
  EXPECT_GT(game.panel().serverBackupTimerSec, 18.f) << "the count waits while the screen is closed";
  game.RunFor(20);
  game.Tap(Path(kAccount, "Buttons/Save"));
  game.RunUntil([&] { return game.Sees(Tr("System/Backup_Succeed")); });
}

TEST(SettingsTest, ANicknameIsCheckedAndTheInputShowsTheNewOne) {
  SettingsScreen game;
  const std::string field = Path(kAccount, "Nickname/Input");
  EXPECT_EQ(game.Find(field).Get<TextField>()->placeholder().text(), GameDataManager::getInstance().GetNickname());
  // The limits are tested from both sides: 13 characters and a single one are refused, each with
  // its own message, while the 12 of "Twelve-chars" below are accepted.
  for (const auto& [typed, refusal] :
       {std::pair{"Thirteen-char", "System/DeniedNickname_02"}, {"A", "System/DeniedNickname_01"}}) {
    game.Tap(field);
    game.Type(typed);
    game.Tap(Path(kAccount, "Nickname/Set"));
    EXPECT_TRUE(game.Toasted(Tr(refusal))) << typed;
    EXPECT_EQ(game.Find(field).Get<TextField>()->text(), typed) << "a refused name stays typed";
    // The refused name would still be in the field in the next round, so it is cleared, and the
    // wait gives the toast time to go.
    game.Find(field).Get<TextField>()->SetText("");
    game.RunFor(2.5f);
  }
  game.Tap(field);
  game.Type("Twelve-chars");
  game.Tap(Path(kAccount, "Nickname/Set"));
  EXPECT_EQ(GameDataManager::getInstance().GetNickname(), "Twelve-chars");
  EXPECT_EQ(game.Find(field).Get<TextField>()->text(), "");
  EXPECT_EQ(game.Find(field).Get<TextField>()->placeholder().text(), "Twelve-chars");
}

TEST(SettingsTest, OnlyTheExactWordDeletesTheAccountAndTheGameStartsAnew) {
  SettingsScreen game;
  const std::string me = Quenda::Auth::UserManager::Instance()->MemberID;
  // Accounts are counted by nickname, yet the name looked for is the member id. This works while
  // the new guest's nickname equals that id, which the assertion of exactly one match confirms
  // before anything is deleted. The cast is unchecked and needs the local backend to be installed.
  const auto accountsNamed = [&](const std::string& nickname) {
    auto& backend = static_cast<services::LocalBackend&>(*services::Platform().backend);
    int count = 0;
    for (const auto& account : backend.store().Accounts()) count += account.nickname == nickname;
    return count;
  };
  ASSERT_EQ(accountsNamed(me), 1);
  game.Tap(Path(kAccount, "Danger/Delete"));
  game.RunUntil([] { return Ui().GetNowPanelId() == ePanelId::DeleteAcccount; });
  game.RunFor(0.4f);
  EXPECT_FALSE(game.IsShown("DeleteAcccount/Window/Body/Error"));
  game.Tap("DeleteAcccount/Window/Body/Word");
  // The right word in lower case must be refused, so the comparison has to respect case. The wait
  // after it gives a wrongly started deletion time to show in the store.
  game.Type("velmoran");
  game.Tap("DeleteAcccount/Window/Body/Confirm");
  EXPECT_TRUE(game.IsShown("DeleteAcccount/Window/Body/Error"));
  game.RunFor(0.6f);
  EXPECT_EQ(accountsNamed(me), 1);

  game.Find("DeleteAcccount/Window/Body/Word").Get<TextField>()->SetText("VELMORAN");
  game.Tap("DeleteAcccount/Window/Body/Confirm");
  game.RunUntil([&] { return game.CanTap("Confirm/Window/Confirm"); });
  EXPECT_EQ(game.TextOf("Confirm/Window/Header/Title"), Tr("System/Account_Delete"));
  // The account is already gone when the notice appears; confirming the notice just leads back to
  // the login screen.
  EXPECT_EQ(accountsNamed(me), 0);
  game.Tap("Confirm/Window/Confirm");
  game.RunUntil([&] { return game.CanTap("GuestLogin"); }, 60);
}

// Korean players get their own terms and privacy pages; everyone else shares the other pair.
TEST(SettingsTest, TheWebPagesFollowTheLanguageAndTheVersionNamesTheBuild) {
  SettingsScreen game;
  auto device = std::make_shared<fakes::Device>();
  // The device is replaced after the screen was built, so the page buttons must look it up when
  // tapped for the fake to record their addresses.
  services::Platform().device = device;
  const services::Settings& settings = services::GetSettings();
  EXPECT_EQ(game.TextOf("Setting/List/Content/More/Version"),
            settings.flavour == "Live" ? "v" + settings.appVersion
                                       : Format("v{0} ({1})", settings.appVersion, settings.flavour));

  const std::string pages = "Setting/List/Content/More/Pages";
  for (const char* language : {"Korean", "English"}) {
    // The language changes while the screen stays open, so each address has to be chosen at the
    // tap. Clearing the record first keeps the two passes apart; the support page is the same in
    // both.
    Localization::SetCurrentLanguage(language);
    device->opened.clear();
    for (const char* page : {"Terms", "Privacy", "Support"}) {
      game.Tap(Path(pages, page));
      game.RunFor(0.2f);
    }
    const bool isKorean = std::string_view(language) == "Korean";
    EXPECT_THAT(device->opened, testing::ElementsAre(isKorean ? settings.termsAddressKorean : settings.termsAddress,
                                                     isKorean ? settings.privacyAddressKorean : settings.privacyAddress,
                                                     settings.supportAddress))
        << language;
  }
}

}  // namespace
}  // namespace pellido
