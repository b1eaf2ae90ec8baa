/*
 * Shows one short message at a time in a box that rises while it fades. ShowErrorMessage stops the
 * routine of the previous toast and starts a new one, which waits for the Loading panel to go
 * before it touches the box. The resting height is taken when the message is requested, so a later
 * SetHeight does not move it.
 */
#include "foundation/ui/ui_error.h"

#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kBoxSize{920, 128};
constexpr float kRiseSeconds = 1;
constexpr float kFadeDelay = 0.25f, kFadeSeconds = 0.75f;

}  // namespace

UIError::UIError()
    : UIPanel(ePanelId::Error, ePanelType::Panel),
      _ErrorBox(node().AddChild("Holder", {0, kHeight}, kBoxSize).AddChild("ErrorBox", {}, kBoxSize)),
      _ErrorCanvas(_ErrorBox),
      _ErrorText(Kit::AddLabel(Kit::AddPlate(_ErrorBox, "Plate", Kit::Surface::Shade, {}, kBoxSize).node(), "Text",
                               TextStyles::BodyLight.Sized(38), {}, kBoxSize - Vec2{60, 24})) {
  _IsAwakeActive = _IsForceActive = true;
  _IsDeviceBack = false;
  node().sortingOrder = CanvasOrder::Toast;
  _ErrorBox.blocksInput = false;
}

void UIError::ShowErrorMessage(const std::string& message) {
  toast_.Stop();
  toast_ = Start(Toast(message, height_));
}

Routine UIError::Toast(std::string message, float height) {
  co_await Until([] {
    const auto* loading = UIManager::getInstance().GetUIPanel<UIPanel>(ePanelId::Loading);
    return !loading || !loading->_IsActive;
  });
  // The last toast's tweens may still run, and the end of its fade would hide the new message.
  KillTweens(_ErrorBox);
  _ErrorText.SetLiteral(std::move(message));
  // The height goes on the holder, which leaves the box's own y free for the rise from -50 to 50.
  _ErrorBox.parent()->position.y = height;
  _ErrorBox.position = {0, -kRise};
  _ErrorCanvas.alpha = 1;
  _ErrorBox.Show();
  MoveYTo(_ErrorBox, kRise, kRiseSeconds).Unscaled();
  // Delay and fade add up to one second, the length of the rise, so the box hides just as it
  // stops.
  FadeTo(_ErrorCanvas, 0, kFadeSeconds).Delayed(kFadeDelay).Unscaled().OnComplete([this] { _ErrorBox.Hide(); });
}

}  // namespace pellido
