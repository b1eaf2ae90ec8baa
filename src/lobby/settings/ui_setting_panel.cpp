/*
 * Runs the settings screen: OnShown loads the saved options into the controls, the listeners write
 * changes back to the game data, and OnHidden saves them. Account actions go through the backend
 * and finish in callbacks, which may come well after the press. A logout runs in a fixed order:
 * save, ask, sign out, stop saving, go to the splash screen. Dialogs and popups are added to the
 * UI manager's stack and leave through it.
 */
#include "lobby/settings/ui_setting_panel.h"

#include <boost/describe/enum_to_string.hpp>

#include "backend/backend_manager.h"
#include "backend/save_load_helper.h"
#include "backend/server_manager.h"
#include "backend/user_manager.h"
#include "foundation/data/localization.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_settings.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido {
namespace {

using Quenda::Auth::UserManager;
using Quenda::Backend::BackendManager;
using Quenda::Backend::SaveLoadHelper;

UIManager& Ui() { return UIManager::getInstance(); }
GameDataManager& Data() { return GameDataManager::getInstance(); }
// A reference into the live data, so the toggles' assignments through it change the data itself
// and not a copy.
SettingData& Settings() { return Data()._SettingData; }
void Toast(const std::string& text) { Ui().ShowErrorMessage(text); }

// Callers test the result and go without the dialog when there is none.
UIConfirmPanel* Confirm() { return Ui().GetUIPanel<UIConfirmPanel>(ePanelId::Confirm); }
// The dialog was added to the stack, so it leaves through it: a dialog only faded out would stay on top and keep the
// lobby bar's tabs from opening.
void CloseConfirm() {
  // ReturnAddedPanel acts on the current panel, so it is used only while that is the dialog; in
  // any other case the dialog is closed directly and the panel on top is left alone.
  if (Ui().GetNowPanelId() == ePanelId::Confirm) return Ui().ReturnAddedPanel();
  if (UIConfirmPanel* confirm = Confirm()) confirm->ClosePanel();
}

// Without a user manager the answer is no, so the screen shows the member's buttons.
bool IsGuest() {
  const UserManager* users = UserManager::FindInstance();
  return users && users->IsGuest();
}
std::string MemberId() {
  const UserManager* users = UserManager::FindInstance();
  return users ? users->MemberID : std::string();
}

// Network actions answer at once when there is no network, and do nothing.
bool CheckNetwork() {
  if (BackendManager::IsNetworkReachable()) return true;
  Toast(Tr("System/Internet_Conncection"));
  return false;
}

void OpenAddress(const std::string& address) { services::Platform().device->OpenUrl(address); }
bool IsKorean() { return Localization::CurrentLanguage() == GameLanguage::Korean; }

// After a sign-out or a deletion nothing of this account may be written again: the game starts over.
void StopSaving() {
  SaveLoadHelper::DisableSave();
  if (BackendManager* backend = BackendManager::FindInstance()) backend->StopAndClearSaveProcess();
}
void GoToSplash() {
  if (ServerManager* server = ServerManager::FindInstance()) server->GoToSplash();
}

}  // namespace

UISettingPanel::UISettingPanel()
    : UIPanel(ePanelId::Setting, ePanelType::Panel),
      view_(BuildSettingView(node())),
      _IdText(view_.id),
      _VersionText(view_.version),
      _NicknameInput(view_.nickname),
      _SetNicknameButton(view_.setNickname),
      _CopyIdButton(view_.copyId),
      _LanguageButton(view_.language),
      _MemeberButtons(view_.memberButtons),
      _GuestButtons(view_.guestButtons),
      _FederationLoginButtons{&view_.federationLogin, &view_.federationLoginSecond},
      _SaveButton(view_.save),
      _LogoutButton(view_.logout),
      _DeleteAccountButton(view_.deleteAccount),
      _ToggleDamage(view_.damage),
      _ToggleJoystick(view_.joystick),
      _ToggleStory(view_.story),
      _ToggleHaptic(view_.haptic),
      _TogglePushAlert(view_.pushAlert),
      _MusicSlider(view_.music),
      _SfxSlider(view_.sfx),
      _OpenFreshDeskButton(view_.freshDesk),
      _OpenTermsButton(view_.terms),
      _OpenPrivacyButton(view_.privacy),
      _OpenCouponButton(view_.coupon),
      _OpenNoticeButton(view_.notice),
      _OpenGemInfoButton(view_.gemInfo),
      _OpenKakusyuButton(view_.kakusyu) {}

void UISettingPanel::Initialize() {
  // OnShown does not renew the id, so FederationLogin has to set it again after a successful
  // login.
  _IdText.SetLiteral(MemberId());
  const services::Settings& settings = services::GetSettings();
  const ServerManager* server = ServerManager::FindInstance();
  // Without a server manager the label is written as for the live server.
  const auto flag = server ? server->_Flag : ServerManager::eServerFlagType::Live;
  // The live server shows just v1.2.3, any other adds its name in brackets. A flag value that has
  // no name leaves the brackets empty.
  _VersionText.SetLiteral(flag == ServerManager::eServerFlagType::Live
                              ? "v" + settings.appVersion
                              : Format("v{0} ({1})", settings.appVersion, boost::describe::enum_to_string(flag, "")));

  _SetNicknameButton.SetListener([this] { SetNickname(); });
  _CopyIdButton.SetListener([this] { CopyId(); });
  _LanguageButton.SetListener([this] { Language(); });
  // Guests and members each see their own one of these buttons, but both start the same login.
  for (ThemedButton* button : _FederationLoginButtons) button->SetListener([this] { FederationLogin(); });
  _SaveButton.SetListener([this] { Save(); });
  _LogoutButton.SetListener([this] { Logout(); });
  _DeleteAccountButton.SetListener([this] { DeleteAccount(); });
  _ToggleDamage.SetListener([this](bool isOn) { ToggleDamage(isOn); });
  _ToggleJoystick.SetListener([this](bool isOn) { ToggleJoystick(isOn); });
  _ToggleStory.SetListener([this](bool isOn) { ToggleStory(isOn); });
  _ToggleHaptic.SetListener([this](bool isOn) { ToggleHaptic(isOn); });
  _TogglePushAlert.SetListener([this](bool isOn) { TogglePushAlert(isOn); });
  _MusicSlider.onChanged.Connect(*this, [this](float volume) { VolumeBgmSlider(volume); });
  _SfxSlider.onChanged.Connect(*this, [this](float volume) { VolumeSfxSlider(volume); });
  _OpenFreshDeskButton.SetListener([this] { OpenFreshDesk(); });
  _OpenTermsButton.SetListener([this] { OpenTerms(); });
  _OpenPrivacyButton.SetListener([this] { OpenPrivacy(); });
  _OpenCouponButton.SetListener([this] { OpenCoupon(); });
  _OpenNoticeButton.SetListener([this] { OpenNotice(); });
  _OpenGemInfoButton.SetListener([this] { OpenGemInfo(); });
  _OpenKakusyuButton.SetListener([this] { OpenKakusyu(); });
  _OpenGemInfoButton.node().Hide();
  _OpenCouponButton.node().Show();
}

void UISettingPanel::OnShown() {
  // Emptied so that the placeholder, which holds the current nickname, can be seen.
  _NicknameInput.SetText("");
  RefreshNickname();
  RefreshSettingData();
  RefreshJapanese();
  // Started anew at each showing. The seconds left stay in the member while the screen is hidden,
  // so leaving and coming back neither shortens nor clears the wait.
  Start(CountDownServerBackup());
}

// The toggles only set fields in memory, so without this call their changes would not be written
// at the end of a visit.
void UISettingPanel::OnHidden() { Data().SaveGameDataSetting(); }

// The cool-down runs only while the screen is open, on game time: hiding the screen ends the routine.
Routine UISettingPanel::CountDownServerBackup() {
  for (;;) {
    co_await NextFrame();
    // Held at zero: with 0.01 seconds left, a frame of 0.016 gives 0 and not a negative time.
    serverBackupTimerSec = std::max(0.f, serverBackupTimerSec - Time().delta);
  }
}

// This is a full page and not an added popup, so going back opens the lobby instead of returning a
// panel. False means that the press was not used.
bool UISettingPanel::DeviceBack() {
  if (!IsDeviceBackAble()) return false;
  Ui().OpenPanel(ePanelId::Lobby);
  return true;
}

void UISettingPanel::RefreshNickname() { _NicknameInput.placeholder().SetLiteral(Data().GetNickname()); }

// Runs after a successful login too, as the player may have stopped being a guest and then needs
// the other group of buttons.
void UISettingPanel::RefreshSettingData() {
  const SettingData& settings = Settings();
  _ToggleDamage.SetState(settings.EnableDamage);
  _ToggleJoystick.SetState(settings.EnableJoystick);
  _ToggleStory.SetState(settings.PlayStoryAll);
  _ToggleHaptic.SetState(settings.EnableVibration);
  _TogglePushAlert.SetState(settings.EnableNotice);
  _MusicSlider.SetValue(settings.VolumeBgm);
  _SfxSlider.SetValue(settings.VolumeSfx);
  const bool isGuest = IsGuest();
  _GuestButtons.SetShown(isGuest);
  // Entry 0 is the guest's button and entry 1 the member's, so exactly one of the two is shown.
  _FederationLoginButtons[0]->node().SetShown(isGuest);
  _FederationLoginButtons[1]->node().SetShown(!isGuest);
  _MemeberButtons.SetShown(!isGuest);
}

// Called at each showing and also by the language popup after a choice.
void UISettingPanel::RefreshJapanese() {
  _OpenKakusyuButton.node().SetShown(Localization::CurrentLanguage() == GameLanguage::Japanese);
}

// --- The account.

void UISettingPanel::SetNickname() {
  // A refused name stays in the field, so the player can correct it; an accepted one is cleared
  // and comes back as the placeholder.
  if (!Data().SetNickname(_NicknameInput.text())) return;
  _NicknameInput.SetText("");
  RefreshNickname();
}

void UISettingPanel::CopyId() {
  services::Platform().device->SetClipboard(MemberId());
  Toast(Tr("System/Copy_Id"));
}

void UISettingPanel::Language() { Ui().AddPanel(ePanelId::Language); }

void UISettingPanel::FederationLogin() {
  BackendManager* backend = BackendManager::FindInstance();
  // Tested before the loading panel opens, since without a backend no callback would ever close
  // it.
  if (!backend) return;
  Ui().OpenPanelImmediate(ePanelId::Loading);
  // The callback uses this panel's members and may come late, so IfAlive ties it to the panel's
  // life. The loading panel is closed before the result is looked at, so a failed login does not
  // leave it up.
  backend->OnClickFederationLoginButton(IfAlive(*this, [this](bool isSuccess) {
    Ui().ClosePanelImmediate(ePanelId::Loading);
    if (!isSuccess) return;
    _IdText.SetLiteral(MemberId());
    RefreshSettingData();
  }));
}

void UISettingPanel::Save() {
  if (!CheckNetwork()) return;
  // The cast drops the fraction: 12.9 seconds left reads as 12, and the last part of a second
  // reads as 0 though the save is still refused.
  if (serverBackupTimerSec > 0) return Toast(Tr("System/Save_Try_Again", static_cast<int>(serverBackupTimerSec)));
  // The wait starts with the attempt and not with its success, so a failed backup has to sit it
  // out as well.
  serverBackupTimerSec = SERVER_BACKUP_COOLTIME;
  SaveLoadHelper::Save(true, true, IfAlive(*this, [](bool isSuccess, const std::string& message) {
                         if (isSuccess) return Toast(Tr("System/Backup_Succeed"));
                         if (UIConfirmPanel* confirm = Confirm())
                           confirm->OpenPanelSingle(Tr("System/Backup_Fail"), message, nullptr);
                       }));
}

// Backs the progress up before asking. Success goes on to ConfirmLogout; a failure warns first,
// and only the dialog's first action goes on from there, while the other just closes it. The
// cool-down of Save is neither checked nor started here.
void UISettingPanel::Logout() {
  if (!CheckNetwork()) return;
  SaveLoadHelper::Save(true, true, IfAlive(*this, [this](bool isSuccess, const std::string&) {
                         if (isSuccess) return ConfirmLogout();
                         if (UIConfirmPanel* confirm = Confirm())
                           confirm->OpenPanelDouble(
                               Tr("System/Warning"), Tr("System/Logout_Save_Fail"),
                               [this] {
                                 // The warning and the question use the same dialog, so the one
                                 // must be closed before the other is asked for.
                                 CloseConfirm();
                                 ConfirmLogout();
                               },
                               CloseConfirm);
                       }));
}

// Asked after the save's dialog has gone, so the question is never dropped during its fade.
void UISettingPanel::ConfirmLogout() {
  // Waits a little longer than the fade itself. The function captures nothing from this screen and
  // looks the dialog up afresh, so it does not need the screen when it runs.
  CallLater(UIPanel::FadeTime + 0.05f, [] {
    UIConfirmPanel* confirm = Confirm();
    if (!confirm) return;
    confirm->OpenPanelDouble(
        Tr("System/Logout"), Tr("System/Logout_Notice"),
        [] {
          // Closed before the request goes out, so the question does not stay up while the reply
          // is pending.
          CloseConfirm();
          BackendManager* backend = BackendManager::FindInstance();
          if (!backend) return;
          backend->Logout([](const Quenda::Backend::Reply& reply) {
            if (!reply.isSuccess) return;  // still signed in, still here
            // Saving must stop before the game starts over; the other way round, a save for the
            // account just left could still be under way.
            StopSaving();
            GoToSplash();
          });
        },
        CloseConfirm);
  });
}

// Only opens the popup; the typed word, the request and the end of saving are handled by
// UIDeleteAccount.
void UISettingPanel::DeleteAccount() { Ui().AddPanel(ePanelId::DeleteAcccount); }

// --- The device.

void UISettingPanel::ToggleDamage(bool isOn) { Settings().EnableDamage = isOn; }
void UISettingPanel::ToggleJoystick(bool isOn) { Settings().EnableJoystick = isOn; }
void UISettingPanel::ToggleStory(bool isOn) { Settings().PlayStoryAll = isOn; }
void UISettingPanel::ToggleHaptic(bool isOn) { Settings().EnableVibration = isOn; }
void UISettingPanel::TogglePushAlert(bool isOn) { Settings().EnableNotice = isOn; }
// The volumes go through SetVolume with the mixer they belong to, where the toggles assign their
// field directly.
void UISettingPanel::VolumeBgmSlider(float volume) { Data().SetVolume(eAudioMixer::Bgm, volume); }
void UISettingPanel::VolumeSfxSlider(float volume) { Data().SetVolume(eAudioMixer::Sfx, volume); }

// --- Pages and popups.

void UISettingPanel::OpenFreshDesk() { OpenAddress(services::GetSettings().supportAddress); }
// Only Korean has a page of its own, here and for the privacy page; Japanese and Chinese get the
// general address.
void UISettingPanel::OpenTerms() {
  const services::Settings& settings = services::GetSettings();
  OpenAddress(IsKorean() ? settings.termsAddressKorean : settings.termsAddress);
}
void UISettingPanel::OpenPrivacy() {
  const services::Settings& settings = services::GetSettings();
  OpenAddress(IsKorean() ? settings.privacyAddressKorean : settings.privacyAddress);
}
void UISettingPanel::OpenCoupon() { Ui().AddPanel(ePanelId::Coupon); }
void UISettingPanel::OpenNotice() { Ui().AddPanel(ePanelId::Notice); }
void UISettingPanel::OpenGemInfo() { Ui().AddPanel(ePanelId::GemInfo); }
// The texts are translated at the press, so they are in the language current at that moment.
void UISettingPanel::OpenKakusyu() {
  if (auto* info = Ui().GetUIPanel<UIInfoPanel>(ePanelId::Info))
    info->OpenPanel(Tr("System/Setting_Kakusyu_T"), Tr("Readme/Readme_Kakusyu"));
}

}  // namespace pellido
