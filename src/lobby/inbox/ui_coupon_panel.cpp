/*
 * Takes a typed coupon code to the backend and turns the reply into a reward popup or an error
 * line. Confirm puts the loading panel up and sends the text; the reply takes the loading panel
 * down, then either shows the error and stays, or leaves this panel and opens the rewards. The
 * close button and the dimmed background both lead back.
 */
#include "lobby/inbox/ui_coupon_panel.h"

#include "backend/backend_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{920, 820};
constexpr Vec2 kField{760, 120};

UIManager& Ui() { return UIManager::getInstance(); }

}  // namespace

UICouponPanel::UICouponPanel()
    : UIPanel(ePanelId::Coupon),
      window_(Kit::AddWindow(node(), kWindow, "Coupon/Title", Tone::Sun)),
      _InputField(Kit::AddTextField(window_.body, "Code", {0, 40}, kField, "Coupon/Hint")),
      _ConfirmButton(Kit::AddButton(window_.body, "Confirm", Tone::Mint, {}, Kit::kButtonSize, "Coupon/Confirm")),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _ErrorText(Kit::AddLabel(window_.body, "Error", TextStyles::Caption.Colored(Palette::Coral), {0, -92},
                               {kWindow.x - 80, 80}, "Coupon/Error")) {
  Kit::AddPicture(window_.body, "Ticket", "account/coupon", {}, {200, 140})
      .node()
      .Place(Anchor::Top, {0, 10}, {200, 140});
  _ConfirmButton.node().Place(Anchor::Bottom, {0, 20}, Kit::kButtonSize);
  _InputField.characterLimit = 32;
}

void UICouponPanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _ConfirmButton.SetListener([this] { Confirm(); });
}

// The code stays typed between openings, so a slip can be mended.
void UICouponPanel::OpenPanel() {
  // An error left from the last visit is hidden, since only a new reply should show one.
  UIPanel::OpenPanel();
  _ErrorText.node().Hide();
}

// Does nothing while a reward popup is the current panel or when there is no backend. The reply
// arrives later and uses this panel, hence the IfAlive wrapper.
void UICouponPanel::Confirm() {
  auto* backend = Quenda::Backend::BackendManager::FindInstance();
  if (Ui().GetNowPanelId() == ePanelId::Reward || !backend) return;
  Ui().OpenPanelImmediate(ePanelId::Loading);
  backend->UseCoupon(_InputField.text(), IfAlive(*this, [this](bool isSuccess, const std::vector<Item>& items) {
                       Ui().ClosePanelImmediate(ePanelId::Loading);
                       // A success that brings no items is treated as a failure: the error shows
                       // and the panel stays open.
                       if (!isSuccess || items.empty()) {
                         _ErrorText.node().Show();
                         return;
                       }
                       // This panel is left before the reward popup opens, because Back names no
                       // panel and would otherwise run with the popup already up.
                       Back();
                       Ui().ProductGiveOpenRewardPanel(items, eGAEventId::CouponItem, true, "");
                     }));
}

void UICouponPanel::Back() { Ui().ReturnAddedPanel(); }

}  // namespace pellido
