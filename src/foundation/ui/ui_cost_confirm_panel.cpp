/*
 * Fills the price dialog and carries out the purchase once the player agrees. The close button and
 * the dimmed backdrop both go back through UIManager, while OpenPanel refills the price, the
 * reward cells and the question and gives the button a new action for this purchase. Whether the
 * player can afford the price is not checked here: UIManager::OpenCostConfirm does that before it
 * opens the dialog.
 */
#include "foundation/ui/ui_cost_confirm_panel.h"

#include "battle/field/object_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

constexpr Vec2 kWindowSize{940, 900};
constexpr Vec2 kAreaSize{820, 260};
constexpr float kAreaY = 70;
constexpr Vec2 kPurchaseSize{460, 140};
constexpr float kPurchaseY = -300;

}  // namespace

UICostConfirmPanel::UICostConfirmPanel()
    : UIPanel(ePanelId::CostConfirm),
      window_(Kit::AddWindow(node(), kWindowSize, "UI/CostConfirm_Title", Tone::Sun)),
      area_(Kit::AddPlate(window_.frame, "RewardArea", Kit::Surface::Well, {0, kAreaY}, kAreaSize).node()),
      _CellParent(area_.AddChild("Cells").Fill()),
      _PurchaseButton(Kit::AddButton(window_.frame, "Purchase", Tone::Mint, {0, kPurchaseY}, kPurchaseSize)),
      _Price(Kit::AddPrice(_PurchaseButton.face(), "Price", {}, 84)),
      _PriceImage(_Price.icon),
      _PriceText(_Price.amount),
      question_(
          Kit::AddLabel(window_.frame, "Question", TextStyles::Body, {0, -130}, {820, 100}, "UI/CostConfirm_Info")) {
  _CellParent.Add<Row>(20.f);
}

void UICostConfirmPanel::Initialize() {
  window_.close.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
  window_.dim.SetListener([] { UIManager::getInstance().ReturnAddedPanel(); });
}

void UICostConfirmPanel::OpenPanel(const Item& price, const std::vector<Item>& rewards, Action onPurchased) {
  // The dialog is reused, so cells left from the last purchase must go before new ones are added.
  for (Node* cell : _CellParent.Children()) Despawn(*cell);
  _Price.Set(ObjectManager::GetItemIcon(price.Type), Format("{0}", price.Amount));
  for (const Item& reward : rewards) ObjectManager::CreateRewardItem(reward, _CellParent, 0);
  area_.SetShown(!rewards.empty());
  // Without rewards the area is hidden and the question moves up from -130 into its place at 70.
  question_.node().position.y = rewards.empty() ? kAreaY : -130;
  // Price and rewards are captured by copy because the tap comes long after this call returns.
  // Going back comes first, while this dialog is on top of the stack; later it could take off a
  // panel that onPurchased opened.
  _PurchaseButton.SetListener([this, price, rewards, onPurchased] {
    UIManager::getInstance().ReturnAddedPanel();
    UsePrice(price);
    if (!rewards.empty()) ProductGive(rewards);
    if (onPurchased) onPurchased();
  });
}

void UICostConfirmPanel::UsePrice(const Item& price) {
  GameDataManager::getInstance().AddItem(price.Type, -price.Amount, eGAEventId::ShopPurchase);
}

void UICostConfirmPanel::ProductGive(const std::vector<Item>& rewards) {
  UIManager::getInstance().ProductGiveOpenRewardPanel(rewards, eGAEventId::ShopPurchase, true, "");
}

}  // namespace pellido
