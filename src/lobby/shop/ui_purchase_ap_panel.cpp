/*
 * Offers energy in two ways, for watching a video or for gems. Each purchase first passes its
 * checks against the wallet, the energy cap and a daily count kept by DailyTimeManager; then the
 * reward is handed out through the UI manager, the count goes up and the labels are rewritten. The
 * gem purchase runs through in one call, while the video purchase finishes in callbacks and is
 * guarded by a flag until then. Amounts, price and limits all come from the global config.
 */
#include "lobby/shop/ui_purchase_ap_panel.h"

#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/shop/ui_purchased.h"

namespace pellido {
namespace {

using eDailyValue = DailyTimeManager::eDailyValue;

constexpr Vec2 kWindow{960, 940};
constexpr Vec2 kOffer{400, 640};
// The cards are 400 wide and centred 215 to either side, which leaves 30 between them.
constexpr float kOfferX = 215;
constexpr float kOfferY = 24;
constexpr Vec2 kButton{340, 124};

struct Offer {
  ThemedButton& button;
  Text& count;
  Text& reward;
};

// Builds one card. The constructor finds the labels again by path, such as Ads/Count, so the node
// names Count and Reward and the names passed in must match those lookups.
Offer AddOffer(Node& body, std::string name, float x, Tone tone, std::string_view captionTerm) {
  Node& card = body.AddChild(std::move(name), {x, kOfferY}, kOffer);
  Kit::AddPlate(card, "Plate", Kit::Surface::Card, {}, kOffer);
  Kit::AddLabel(card, "Caption", TextStyles::Heading.Sized(40), {0, kOffer.y / 2 - 56}, {kOffer.x - 40, 60},
                captionTerm);
  Kit::AddRays(card, {0, 110}, 300, Palette::Sun.WithAlpha(0.35f));
  Kit::AddPicture(card, "Energy", "item/ap", {0, 110}, {180, 180});
  Text& reward = Kit::AddLabel(card, "Reward", TextStyles::Title.Sized(64), {0, -40}, {kOffer.x - 40, 90});
  ThemedButton& button = Kit::AddButton(card, "Purchase", tone, {0, -170}, kButton);
  Text& count =
      Kit::AddLabel(card, "Count", TextStyles::Caption.Aligned(Anchor::Centre), {0, -270}, {kOffer.x - 20, 48});
  // By position: count and reward are both texts, so swapping them would still compile.
  return {button, count, reward};
}

// Returns nothing, which lets the purchase checks refuse and leave in a single return statement.
void Toast(std::string_view term) { UIManager::getInstance().ShowErrorMessage(Tr(term)); }

}  // namespace

// The references are parts of window_, so it has to be declared ahead of them. The same holds for
// the two buttons: their initialisers build the cards in which the count and reward lookups then
// search.
UIPurchaseApPanel::UIPurchaseApPanel()
    : UIPanel(ePanelId::PurchaseAp),
      window_(Kit::AddWindow(node(), kWindow, "Shop/Ap_Title", Tone::Mint)),
      _BackButton(window_.close),
      _BackgroundButton(window_.dim),
      _PurchaseButtonX5(AddOffer(window_.body, "Ads", -kOfferX, Tone::Sky, "Shop/Ap_Ads").button),
      _PurchaseButtonX15(AddOffer(window_.body, "Gem", kOfferX, Tone::Mint, "Shop/Ap_Gem").button),
      _PurchaseCountX5(*window_.body.Find("Ads/Count")->Get<Text>()),
      _PurchaseCountX15(*window_.body.Find("Gem/Count")->Get<Text>()),
      _RewardX5(*window_.body.Find("Ads/Reward")->Get<Text>()),
      _RewardX15(*window_.body.Find("Gem/Reward")->Get<Text>()),
      _CostWithGem(Kit::AddPrice(_PurchaseButtonX15.face(), "Price", {}, 64).amount) {
  // Leaves room for the ads mark, which is centred 60 from the left edge and 76 wide, so it ends
  // at 98; the text starts at 110.
  _PurchaseButtonX5.label.node().Fill({110, 10, 20, 10});
  _PurchaseButtonX5.label.SetTerm("Shop/Ap_Watch");
  AddAdsMark(_PurchaseButtonX5.face(), {-kButton.x / 2 + 60, 0}, {76, 76});
  // Only the amount is kept as a field, so the price's icon is reached through the amount's parent
  // node.
  _CostWithGem.node().parent()->Get<Price>()->icon.sprite = FindSprite("item/gem");
  Kit::AddLabel(window_.body, "Hint", TextStyles::Caption.Aligned(Anchor::Centre), {0, -kWindow.y / 2 + 108},
                {kWindow.x - 120, 60}, "Shop/Ap_Hint");
}

void UIPurchaseApPanel::Initialize() {
  _BackButton.SetListener([this] { Back(); });
  _BackgroundButton.SetListener([this] { Back(); });
  _PurchaseButtonX5.SetListener([this] { PurchaseX5(); });
  _PurchaseButtonX15.SetListener([this] { PurchaseX15(); });
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  // The amounts on the cards come from the config, whatever the X5 and X15 in the names suggest.
  // They are written once here; only the counts are refreshed later.
  _RewardX5.SetLiteral(fmt::format("x{}", config.ApRewardWithAd));
  _RewardX15.SetLiteral(fmt::format("x{}", config.ApRewardWithGem));
  _CostWithGem.SetLiteral(fmt::format("{}", config.ApGemPrice));
}

// Passes what is left and the limit: with a limit of 3 and one purchase made, the term receives 2
// and 3.
void UIPurchaseApPanel::RefreshPurchaseCount() {
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  _PurchaseCountX5.SetTerm(
      "System/DayLimit",
      config.MaxPurchaseCountWithAd - DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithAdCount),
      config.MaxPurchaseCountWithAd);
  _PurchaseCountX15.SetTerm(
      "System/DayLimit",
      config.MaxPurchaseCountWithGem - DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithGemCount),
      config.MaxPurchaseCountWithGem);
}

// Presses are ignored without a message while a reward is showing or a video is running; a full
// wallet or a used-up day is explained to the player.
void UIPurchaseApPanel::PurchaseX5() {
  if (UIPurchased::IsRewardShowing() || isAdvertShowing_) return;
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  // Refuses only at or above the cap, so a player one short of it can still take the full reward.
  if (GameDataManager::getInstance().GetElement(eItem::Ap) >= config.MaxAp) return Toast("System/Max_Energy");
  if (DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithAdCount) >= config.MaxPurchaseCountWithAd)
    return Toast("System/Energy_Daily_Limit");
  // Raised before the call, so that a second press cannot start another video; the last callback
  // lowers it again.
  isAdvertShowing_ = true;
  ShowShopVideo(IfAlive(*this,
                        [this] {
                          // Read again, because the callback runs later and captures nothing but
                          // this.
                          const GlobalConfig& tuning = DataManager::getInstance()._GlobalConfigData;
                          // Sent before the count goes up, so the first video of the day reports
                          // 0.
                          SendShopEvent("Shop:Ap:Ads",
                                        float(DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithAdCount)));
                          UIManager::getInstance().ProductGiveOpenRewardPanel(
                              Item(eItem::Ap, tuning.ApRewardWithAd, 0, 1), eGAEventId::ApPurchase, true, "");
                          // Counted together with the reward, so a video that never reaches this
                          // callback uses up none of the day's allowance.
                          DailyTimeManager::AddDailyValue(eDailyValue::PurchaseApWithAdCount, 1);
                          RefreshPurchaseCount();
                        }),
                nullptr, IfAlive(*this, [this] { isAdvertShowing_ = false; }));
}

void UIPurchaseApPanel::PurchaseX15() {
  if (UIPurchased::IsRewardShowing()) return;
  const GlobalConfig& config = DataManager::getInstance()._GlobalConfigData;
  GameDataManager& wallet = GameDataManager::getInstance();
  // Too few gems is reported first, even if the energy is also full or the day's limit reached.
  if (wallet.GetElement(eItem::Gem) < config.ApGemPrice) return Toast("System/Popup_Money_NotEnough");
  if (wallet.GetElement(eItem::Ap) >= config.MaxAp) return Toast("System/Max_Energy");
  // Read once for both the limit and the event. With a limit of 3, the values 0, 1 and 2 pass and
  // 3 is refused.
  const int taken = DailyTimeManager::GetDailyValue(eDailyValue::PurchaseApWithGemCount);
  if (taken >= config.MaxPurchaseCountWithGem) return Toast("System/Energy_Daily_Limit");
  SendShopEvent("Shop:Ap:Gem", float(taken));
  UIManager::getInstance().ProductGiveOpenRewardPanel(Item(eItem::Ap, config.ApRewardWithGem, 0, 1),
                                                      eGAEventId::ApPurchase, true, "");
  // The price is booked as a negative amount; the check at the top has made sure that the gems
  // cover it.
  wallet.AddItem(eItem::Gem, -config.ApGemPrice, eGAEventId::ApPurchase);
  DailyTimeManager::AddDailyValue(eDailyValue::PurchaseApWithGemCount, 1);
  RefreshPurchaseCount();
}

// Shared by the close button and the dimmed background.
void UIPurchaseApPanel::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
