/*
 * Runs two dialogs that are laid out in their constructors and refilled when opened: a question
 * with one or two buttons, and a text that closes by its close button or a touch on the dimmed
 * background. Opening sets the texts and adds the panel through UIManager; the question also
 * replaces the actions of the buttons it shows.
 */
#include "foundation/ui/ui_confirm_panel.h"

#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{900, 760};
constexpr Vec2 kInfoSize{780, 330};
constexpr float kInfoY = 30;
constexpr float kButtonsY = -240;
constexpr Vec2 kPairButtonSize{340, 132};
constexpr float kPairGap = 40;

Text& AddInfo(Kit::Window& window) {
  return Kit::AddLabel(window.frame, "Info", TextStyles::Body, {0, kInfoY}, kInfoSize);
}

}  // namespace

// The buttons and texts are made from window_, so it has to be declared ahead of them in the
// class.
UIConfirmPanel::UIConfirmPanel()
    : UIPanel(ePanelId::Confirm),
      window_(Kit::AddWindow(node(), kWindowSize)),
      _ConfirmButton(Kit::AddButton(window_.frame, "Confirm", Tone::Mint, {}, kPairButtonSize, "UI/Confirm")),
      _CancelButton(Kit::AddButton(window_.frame, "Cancel", Tone::Coral, {}, kPairButtonSize, "UI/Cancel")),
      _TitleText(window_.title),
      _InfoText(AddInfo(window_)) {
  window_.close.node().Hide();  // the buttons decide how this dialog ends
}

void UIConfirmPanel::Show(const std::string& title, const std::string& content, bool hasCancel) {
  _TitleText.SetLiteral(title);
  _InfoText.SetLiteral(content);
  UIManager::getInstance().AddPanel(ePanelId::Confirm);
  _CancelButton.node().SetShown(hasCancel);
  // Two buttons stand (340 + 40) / 2 = 190 either side of the centre, which leaves the gap of 40
  // between them; a single one stands at the centre.
  const float offset = hasCancel ? (kPairButtonSize.x + kPairGap) / 2 : 0;
  _ConfirmButton.node().position = {offset, kButtonsY};
  _CancelButton.node().position = {-offset, kButtonsY};
}

void UIConfirmPanel::OpenPanelSingle(const std::string& title, const std::string& content, Action onClick) {
  if (_ignoreOpenPanel) return;
  Show(title, content, false);
  // Tested before the move below, which may empty onClick. A given action is all that the button
  // runs after its feedback, so closing the dialog is left to that action.
  _IsDeviceBack = !onClick;
  _ConfirmButton.SetListener(onClick ? std::move(onClick) : [this] { DeviceBackPublic(); });
}

void UIConfirmPanel::OpenPanelDouble(const std::string& title, const std::string& content, Action onConfirm,
                                     Action onCancel) {
  if (_ignoreOpenPanel) return;
  Show(title, content, true);
  _ConfirmButton.SetListener(std::move(onConfirm));
  _IsDeviceBack = !onCancel;
  _CancelButton.SetListener(onCancel ? std::move(onCancel) : [this] { DeviceBackPublic(); });
}

UIInfoPanel::UIInfoPanel()
    : UIPanel(ePanelId::Info),
      window_(Kit::AddWindow(node(), kWindowSize)),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _TitleText(window_.title),
      _InfoText(AddInfo(window_)) {
  // There are no buttons here, so the text takes their room: 530 high around -40, it spans 225
  // down to -305 in a window that reaches 380 each way.
  _InfoText.node().Sized({kInfoSize.x, kInfoSize.y + 200}).At({0, -40});
}

void UIInfoPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

void UIInfoPanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
}

void UIInfoPanel::OpenPanel(const std::string& title, const std::string& content) {
  _TitleText.SetLiteral(title);
  _InfoText.SetLiteral(content);
  UIManager::getInstance().AddPanel(ePanelId::Info);
}

}  // namespace pellido
