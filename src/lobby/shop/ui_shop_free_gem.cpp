/*
 * Offers one rewarded advert per server day and swaps its button for a countdown once the reward
 * is taken. The saved claim time decides which of the two is up: TakeAdvert writes it when the
 * advert pays out, and the per-frame loop started by OnShown reads it back through IsTakenToday.
 * The display therefore follows the save, with no call from the claim to the countdown.
 */
#include "lobby/shop/ui_shop_free_gem.h"

#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_alert.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/shop/ui_purchased.h"

namespace pellido {
namespace {

constexpr Vec2 kButton{300, 124};

}  // namespace

UIShopFreeGem::UIShopFreeGem()
    : _AdsButton(Kit::AddButton(node(), "Ads", Tone::Sky, {kSize.x / 2 - 190, 0}, kButton, "Shop/FreeGem_Take")),
      _GemText(Kit::AddLabel(node(), "Gem", TextStyles::Heading.Sized(44).Aligned(Anchor::Left), {-40, 0}, {520, 80})),
      _AdsCoolTimeObject(node().AddChild("AdsCoolTime", {kSize.x / 2 - 190, 0}, kButton)),
      _AdsCoolTimeText(Kit::AddLabel(_AdsCoolTimeObject, "Text", TextStyles::Number.Sized(46), {30, 0}, {220, 70})) {
  node().size = kSize;
  Node& plate = Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize).node();
  plate.Fill();
  // The plate is made after the button and labels, so it has to be moved to the back; the picture
  // then takes index 1, just in front of it.
  plate.SetSiblingIndex(0);
  plate.Get<Image>()->color = Color::Hex(0xE6FBF5);
  Kit::AddPicture(node(), "Picture", "shop/free_gem", {-kSize.x / 2 + 120, 0}, {180, 180}).node().SetSiblingIndex(1);
  Kit::AddLabel(node(), "Daily", TextStyles::Caption.Aligned(Anchor::Left), {-40, 56}, {520, 48}, "Shop/FreeGem_Daily");
  _GemText.node().position.y = -14;
  AddAdsMark(_AdsButton.face(), {-kButton.x / 2 + 50, 0}, {70, 70});
  // The left inset of 90 clears the advert mark: centred 50 from the left edge and 70 wide, it
  // covers 15 to 85.
  _AdsButton.label.node().Fill({90, 10, 16, 10});
  // Behind the countdown, which was made first.
  Kit::AddPlate(_AdsCoolTimeObject, "Plate", Kit::Surface::Night, {}, kButton).node().SetSiblingIndex(0);
  Kit::AddPicture(_AdsCoolTimeObject, "Clock", "icon/clock", {-kButton.x / 2 + 46, 0}, {64, 64});
  Node& dotHolder = _AdsButton.face().AddChild("Alert").Fill();
  _Alert = &dotHolder.Add<UIAlert>(eAlert::Shop_DailyPkgAds, Kit::AddDot(dotHolder));
  _AdsCoolTimeObject.Hide();
}

void UIShopFreeGem::Initialize() {
  _AdsButton.SetListener([this] { TakeAdvert(); });
}

bool UIShopFreeGem::IsTakenToday() {
  // Calendar dates are compared, not elapsed hours: a claim at 23:50 server time opens again ten
  // minutes later.
  return GameDataManager::getInstance().GetFreeGemAdsTime().Date() == ServerNow().Date();
}

void UIShopFreeGem::TakeAdvert() {
  // The flag covers the gap between the tap and the saved claim time, during which IsTakenToday is
  // still false.
  if (isAdvertShowing_ || IsTakenToday()) return;
  isAdvertShowing_ = true;
  ShowShopVideo(IfAlive(*this,
                        [this] {
                          const int gems = DataManager::getInstance()._GlobalConfigData.FreeGemAmount;
                          UIManager::getInstance().ProductGiveOpenRewardPanel(Item(eItem::Gem, gems, 0, 1),
                                                                              eGAEventId::ShopFreeGem, true, "");
                          // From here IsTakenToday holds, and the next pass of CoolTime brings up
                          // the countdown.
                          GameDataManager::getInstance().SetFreeGemAdsTime(ServerNow());
                          SendShopEvent("Shop:FreeGem");
                          RefreshAlert();
                        }),
                nullptr, IfAlive(*this, [this] { isAdvertShowing_ = false; }));
}

void UIShopFreeGem::Refresh() {
  _GemText.SetTerm("Shop/FreeGem", DataManager::getInstance()._GlobalConfigData.FreeGemAmount);
}

void UIShopFreeGem::RefreshAlert() {
  if (AlertManager* alerts = AlertManager::FindInstance()) alerts->RefreshListener(eAlert::Shop_DailyPkgAds);
}

void UIShopFreeGem::OnShown() {
  Refresh();
  RefreshAlert();
  Start(CoolTime());
}

Routine UIShopFreeGem::CoolTime() {
  // Checked every frame, so the button comes back at midnight even if the shop stays open.
  while (true) {
    const bool isOpen = !IsTakenToday();
    _GemText.node().SetShown(isOpen);
    _AdsButton.node().SetShown(isOpen);
    _AdsCoolTimeObject.SetShown(!isOpen);
    if (isOpen) {
      if (_Alert && !_Alert->_IsActive()) RefreshAlert();
    } else {
      const TimeSpan left = DailyTimeManager::GetDailyRemainTime();
      _AdsCoolTimeText.SetLiteral(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    }
    co_await NextFrame();
  }
}

}  // namespace pellido
