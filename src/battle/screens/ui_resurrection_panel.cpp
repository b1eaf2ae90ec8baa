/*
 * Builds the revive window and turns its answers into calls on the run driver. SetCountdownText
 * only draws the time it is given; no clock runs here. An answer that goes through first takes the
 * panel off with ReturnAddedPanel and then calls the IngameManager method that belongs to it. The
 * advert takes two steps, with _IsAds set from the tap until one of the advert's callbacks clears
 * it.
 */
#include "battle/screens/ui_resurrection_panel.h"

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{920, 1120};
constexpr float kRingY = 250;
constexpr float kRing = 340;
constexpr float kCaptionY = -10;
constexpr Vec2 kOfferButton{380, 150};
constexpr float kOffersY = -210;
constexpr float kOfferX = 210;
constexpr float kRefuseY = -410;

const TextStyle kCountdown = TextStyles::Title.Sized(150);
const TextStyle kCaption = TextStyles::Body.Aligned(Anchor::Centre);
const TextStyle kOfferHint = TextStyles::Caption.Sized(30).Aligned(Anchor::Centre);

int GemCost() { return DataManager::getInstance()._GlobalConfigData.ResurrectionGemCost; }

void Send(const std::string& name) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

}  // namespace

UIResurrectionScreen::UIResurrectionScreen()
    : window_(Kit::AddWindow(node(), kWindow, "Battle/Revive_Title", Tone::Coral)),
      _ChargeButton(Kit::AddButton(window_.frame, "Charge", Tone::Violet, {-kOfferX, kOffersY}, kOfferButton)),
      _AdsButton(Kit::AddButton(window_.frame, "Ads", Tone::Mint, {kOfferX, kOffersY}, kOfferButton)),
      _BackButton(Kit::AddButton(window_.frame, "Refuse", Tone::Grey, {0, kRefuseY}, {420, 124}, "Battle/Revive_No")),
      _CountdownText(Kit::AddLabel(window_.frame, "Countdown", kCountdown, {0, kRingY + 6}, {300, 200})),
      _GemCostText(_ChargeButton.face().AddChild("Cost", {0, 8}, {300, 90}).Add<Price>(78.f)),
      _CountdownRing(Kit::AddPicture(window_.frame, "Ring", "battle/revive_ring_fill", {0, kRingY}, {kRing, kRing})) {
  window_.close.node().Hide();  // the offer ends by one of its three answers, or by the clock
  // The empty ring takes the fill's place among the siblings, which leaves the fill in front of
  // it.
  Kit::AddPicture(window_.frame, "RingBack", "battle/revive_ring", {0, kRingY}, {kRing, kRing})
      .node()
      .SetSiblingIndex(_CountdownRing.node().SiblingIndex());
  _CountdownRing.fillFrom = Image::FillFrom::Clockwise;
  // The ring is built after the text and lies over the same spot, so the text is raised above it.
  _CountdownText.node().MoveToFront();
  Kit::AddPicture(window_.frame, "Heart", "battle/revive_heart", {kRing / 2 - 20, kRingY + kRing / 2 - 40}, {110, 110});
  Kit::AddLabel(window_.frame, "Caption", kCaption, {0, kCaptionY}, {kWindow.x - 120, 130}, "Battle/Revive_Caption");
  // The button reaches 75 below its centre, so a hint 44 high centred at -100 hangs just under it.
  Kit::AddLabel(_ChargeButton.node(), "Hint", kOfferHint, {0, -100}, {kOfferButton.x, 44}, "Battle/Revive_Full");
  AddAdsMark(_AdsButton.face(), {-110, 8}, {80, 80});
  Kit::AddLabel(_AdsButton.face(), "Label", TextStyles::Action, {40, 8}, {220, 90}, "Battle/Revive_Watch");
  Kit::AddLabel(_AdsButton.node(), "Hint", kOfferHint, {0, -100}, {kOfferButton.x, 44}, "Battle/Revive_Half");
}

void UIResurrectionScreen::Initialize() {
  _ChargeButton.SetListener([this] { ChargeResurrectionButton(); });
  _AdsButton.SetListener([this] { AdsResurrectionButton(); });
  _BackButton.SetListener([this] { BackResurrectionButton(); });
  _GemCostText.Set(ObjectManager::GetItemIcon(eItem::Gem), GameDataManager::ToText(eItem::Gem, GemCost()));
}

// Gems equal to the price are enough.
bool UIResurrectionScreen::CanPay() { return GameDataManager::getInstance().GetElement(eItem::Gem) >= GemCost(); }

// An advert of an earlier offer may have ended unseen; this countdown must run from the start.
void UIResurrectionScreen::OnShown() {
  _IsAds = false;
  SetCountdownText(kCountdownSeconds);
  // The price turns red when the gems fall short.
  _GemCostText.Set(ObjectManager::GetItemIcon(eItem::Gem), GameDataManager::ToText(eItem::Gem, GemCost()), CanPay());
}

void UIResurrectionScreen::SetCountdownText(float timer) {
  // The cast drops the fraction: 5.5 shows 5, with the ring at 0.45. From 1 down the ring is
  // empty.
  _CountdownText.SetLiteral(std::to_string(static_cast<int>(timer)));
  // The text runs from 10 to 1, one ahead of the time left.
  _CountdownRing.fill = std::max(0.f, std::min(1.f, (timer - 1) / kCountdownSeconds));
}

void UIResurrectionScreen::ChargeResurrectionButton() {
  // The button stays tappable with too few gems: the tap then brings a message, and the offer
  // stays open with nothing charged.
  if (!CanPay()) {
    UIManager::getInstance().ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
    return;
  }
  Send("Revive:Gem");
  // A negative amount takes the gems, and it does so before the run is told to revive.
  GameDataManager::getInstance().AddItem(eItem::Gem, -GemCost(), eGAEventId::GameResurrection);
  UIManager::getInstance().ReturnAddedPanel();
  IngameManager::getInstance().ChargeResurrectionButton();
}

void UIResurrectionScreen::AdsResurrectionButton() {
  SDKManager* sdk = SDKManager::FindInstance();
  // A second tap while an advert is pending does nothing.
  if (!sdk || _IsAds) return;
  // Set before ShowVideo, so that a callback that comes at once clears the flag after it was set
  // and not before.
  _IsAds = true;
  // However the advert ends, the countdown goes on: only a completed view revives.
  const auto clear = IfAlive(*this, [this] { _IsAds = false; });
  sdk->ShowVideo(IfAlive(*this, [this] { OnAdvertRewarded(); }), clear, clear);
}

void UIResurrectionScreen::OnAdvertRewarded() {
  _IsAds = false;
  // A reward that arrives after the offer has ended revives nobody.
  UIManager& ui = UIManager::getInstance();
  // ReturnAddedPanel is not told which panel to take off, so a late reward must stop here before
  // it closes some other one.
  if (!ui.IsContainsPanelId(ePanelId::Resurrection)) return;
  Send("Revive:Ads");
  Send(Format("Revive:Ads:Floor:{0}", GameDataManager::getInstance().GetSelectedFloor()));
  ui.ReturnAddedPanel();
  IngameManager::getInstance().AdsResurrectionButton();
}

void UIResurrectionScreen::BackResurrectionButton() {
  UIManager::getInstance().ReturnAddedPanel();
  IngameManager::getInstance().SkipResurrectionButton();
}

// Where the device key is allowed it refuses the offer, as the button does. The result is false
// either way.
bool UIResurrectionScreen::DeviceBack() {
  if (IsDeviceBackAble()) BackResurrectionButton();
  return false;
}

}  // namespace pellido
