// The settings screen: the device's switches and volumes, the account (nickname, member id, linking, cloud save,
// sign-out, deletion), the language, the web pages, the coupon entry and the notices.
#pragma once

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

// The screen's controls, laid out in ui_setting_panel_view.cpp.
struct UISettingView {
  // Members are references, so the struct must be filled in one go, and BuildSettingView fills it
  // by position. A member added or moved here needs the same change in that return list; two
  // neighbours of one type that swap places still compile.
  Text& id;
  Text& version;
  TextField& nickname;
  ThemedButton& setNickname;
  ThemedButton& copyId;
  ThemedButton& language;
  // The label inside the language button, not a text of its own beside it.
  Text& languageName;
  // Both holders fill the same row and put their buttons at the same spot, so they are
  // alternatives to each other.
  Node& memberButtons;
  Node& guestButtons;
  ThemedButton& federationLogin;
  ThemedButton& federationLoginSecond;
  ThemedButton& save;
  ThemedButton& logout;
  ThemedButton& deleteAccount;
  UISwitch& damage;
  UISwitch& joystick;
  UISwitch& story;
  UISwitch& haptic;
  UISwitch& pushAlert;
  Slider& music;
  Slider& sfx;
  ThemedButton& freshDesk;
  ThemedButton& terms;
  ThemedButton& privacy;
  ThemedButton& coupon;
  ThemedButton& notice;
  ThemedButton& gemInfo;
  ThemedButton& kakusyu;
};
// The result points into the tree built under root, so it is valid only as long as those nodes
// are.
UISettingView BuildSettingView(Node& root);

// Gives each control of the view a field of its own; the view stays the single place where they
// are built and laid out.
class UISettingPanel : public UIPanel {
  UISettingView view_;  // built first: the fields below are parts of it

 public:
  static constexpr float SERVER_BACKUP_COOLTIME = 30;

  UISettingPanel();

  Text& _IdText;
  Text& _VersionText;
  TextField& _NicknameInput;
  ThemedButton& _SetNicknameButton;
  ThemedButton& _CopyIdButton;
  ThemedButton& _LanguageButton;
  Node& _MemeberButtons;
  Node& _GuestButtons;
  // Pointers rather than references, because an array cannot hold references.
  std::array<ThemedButton*, 2> _FederationLoginButtons;
  ThemedButton& _SaveButton;
  ThemedButton& _LogoutButton;
  ThemedButton& _DeleteAccountButton;
  UISwitch& _ToggleDamage;
  UISwitch& _ToggleJoystick;
  UISwitch& _ToggleStory;
  UISwitch& _ToggleHaptic;
  UISwitch& _TogglePushAlert;
  Slider& _MusicSlider;
  Slider& _SfxSlider;
  ThemedButton& _OpenFreshDeskButton;
  ThemedButton& _OpenTermsButton;
  ThemedButton& _OpenPrivacyButton;
  ThemedButton& _OpenCouponButton;
  ThemedButton& _OpenNoticeButton;
  ThemedButton& _OpenGemInfoButton;
  ThemedButton& _OpenKakusyuButton;
  float serverBackupTimerSec = 0;

  void Initialize() override;
  bool DeviceBack() override;
  void RefreshSettingData();
  void RefreshJapanese();

  void SetNickname();
  void CopyId();
  void Language();
  void FederationLogin();
  void Save();
  void Logout();
  void DeleteAccount();
  void ToggleDamage(bool isOn);
  void ToggleJoystick(bool isOn);
  void ToggleStory(bool isOn);
  void ToggleHaptic(bool isOn);
  void TogglePushAlert(bool isOn);
  void VolumeBgmSlider(float volume);
  void VolumeSfxSlider(float volume);
  void OpenFreshDesk();
  void OpenTerms();
  void OpenPrivacy();
  void OpenCoupon();
  void OpenNotice();
  void OpenGemInfo();
  void OpenKakusyu();

 private:
  void OnShown() override;
  void OnHidden() override;
  Routine CountDownServerBackup();
  void ConfirmLogout();
  void RefreshNickname();
};

}  // namespace pellido
