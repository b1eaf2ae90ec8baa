/*
 * Puts the account's withdrawal behind a typed word. Confirm checks the word, then the network,
 * then asks the backend; only a successful reply turns saving off and opens the notice that leads
 * back to the splash screen. A wrong word shakes an error line instead, which is hidden again at
 * the next opening.
 */
#include "lobby/settings/ui_delete_account.h"

#include "backend/backend_manager.h"
#include "backend/save_load_helper.h"
#include "backend/server_manager.h"
#include "foundation/ui/ui_confirm_panel.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

using Quenda::Backend::BackendManager;

constexpr Vec2 kWindow{920, 1000};
constexpr Vec2 kField{700, 120};
constexpr float kShakeDistance = 10;
constexpr float kShakeSeconds = 0.5f;
constexpr const char* kShakeId = "ErrorText";

UIManager& Ui() { return UIManager::getInstance(); }

}  // namespace

UIDeleteAccount::UIDeleteAccount()
    : UIPanel(ePanelId::DeleteAcccount),
      window_(Kit::AddWindow(node(), kWindow, "Setting/Delete_Title", Tone::Coral)),
      _InputField(Kit::AddTextField(window_.body, "Word", {0, -40}, kField, "Setting/Delete_Hint")),
      _ConfirmButton(
          Kit::AddButton(window_.body, "Confirm", Tone::Coral, {}, Kit::kButtonSize, "Setting/Delete_Confirm")),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ErrorText(Kit::AddLabel(window_.body, "Error", TextStyles::Caption.Colored(Palette::Coral), {0, -150},
                               {kField.x, 60}, "Setting/Delete_Wrong")) {
  Kit::AddPicture(window_.body, "Warning", "icon/warning", {}, {120, 120})
      .node()
      .Place(Anchor::Top, {0, 0}, {120, 120});
  Text& instruction =
      Kit::AddLabel(window_.body, "Instruction", TextStyles::Body.Sized(36), {}, {kWindow.x - 140, 200});
  instruction.node().Place(Anchor::Top, {0, -130}, {kWindow.x - 140, 200});
  // Passed in as an argument, so the instruction and the check in Confirm share one constant.
  instruction.SetTerm("Setting/Delete_Instruction", std::string(kConfirmWord));
  _ConfirmButton.node().Place(Anchor::Bottom, {0, 20}, Kit::kButtonSize);
  // Must stay at or above the length of kConfirmWord, now 8, or the word could not be typed.
  _InputField.characterLimit = 16;
}

void UIDeleteAccount::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _ConfirmButton.SetListener([this] { Confirm(); });
}

void UIDeleteAccount::Confirm() {
  // The match is exact: lower case or a trailing space is refused.
  if (_InputField.text() != kConfirmWord) return ShakeError();
  if (!BackendManager::IsNetworkReachable()) return Ui().ShowErrorMessage(Tr("System/Internet_Conncection"));
  // Nothing is saved first: the account is about to be gone.
  BackendManager* backend = BackendManager::FindInstance();
  if (!backend) return;
  // The callback captures the backend and not the panel, so it does not depend on this popup when
  // the reply arrives.
  backend->Withdraw([backend](const Quenda::Backend::Reply& reply) {
    if (!reply.isSuccess) return;
    // Saving ends before the notice opens, as the player may leave the notice up for any length of
    // time.
    Quenda::Backend::SaveLoadHelper::DisableSave();
    backend->StopAndClearSaveProcess();
    if (auto* confirm = Ui().GetUIPanel<UIConfirmPanel>(ePanelId::Confirm))
      confirm->OpenPanelSingle(Tr("System/Account_Delete"), Tr("System/Account_DeleteSuccess"), [] {
        if (ServerManager* server = ServerManager::FindInstance()) server->GoToSplash();
      });
  });
}

void UIDeleteAccount::ShakeError() {
  Node& line = _ErrorText.node();
  line.Show();
  // The resting place is taken at the first shake only, since a later call may find the line in
  // the middle of one. A zero position stands for not taken yet.
  if (_ErrorTextOriginPos == Vec2{}) _ErrorTextOriginPos = line.position;
  // The running shake is ended and the line put back first; otherwise quick repeated presses would
  // each start from a shifted place and the line would wander.
  KillTweens(kShakeId);
  line.position = _ErrorTextOriginPos;
  PunchPosition(line, {kShakeDistance, 0}, kShakeSeconds).WithId(kShakeId);
}

void UIDeleteAccount::Back() { Ui().ReturnAddedPanel(); }

}  // namespace pellido
