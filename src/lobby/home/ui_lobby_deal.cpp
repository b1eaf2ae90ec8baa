/*
 * Shows one timed product and passes its id on when tapped. SetProduct stores the id that
 * OpenProduct later uses, so it has to be called before a tap can lead to the right deal.
 */
#include "lobby/home/ui_lobby_deal.h"

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/shop/ui_purchase_deal_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kDealSize{150, 150};
constexpr TextStyle kTimer{.size = 30, .bold = true, .outline = 0.18f, .outlineColor = Palette::Ink};

}  // namespace

UILobbyDeal::UILobbyDeal()
    : _IconImage(Kit::AddPicture(node(), "Icon", {}, {0, 14}, {124, 124})),
      _TimerText(Kit::AddLabel(node(), "Timer", kTimer, {0, -58}, {170, 40})),
      _OpenButton(node().Add<UIButton>()) {
  node().size = kDealSize;
  _IconImage.node().Add<Motion>(Motion::Pulse(0.06f, 1.4f));
  _OpenButton.SetListener([this] { OpenProduct(); });
}

void UILobbyDeal::SetProduct(int productId, const Sprite* icon) {
  _ProductId = productId;
  _IconImage.sprite = icon;
  const ShopTimerData* timer = GameDataManager::getInstance()._ShopTimers.Find(productId);
  if (!timer) return;
  // Exactly one hour left is still white; 59 minutes and 59 seconds takes the urgent colour.
  _TimerText.color = timer->RemainTime() >= TimeSpan::FromHours(1) ? kWhite : kUrgentColor;
  _TimerText.SetLiteral(timer->GetTimerStr());
}

void UILobbyDeal::OpenProduct() {
  UIManager& ui = UIManager::getInstance();
  // The deal panel is given its product before it is added, so it already holds the right one when
  // it opens.
  if (auto* deal = ui.GetUIPanel<UIPurchaseDealPanel>(ePanelId::PurchaseDeal)) deal->SetProduct(_ProductId);
  ui.AddPanel(ePanelId::PurchaseDeal);
}

}  // namespace pellido
