/*
 * Fills the purchase bubble for one growth level and carries out the purchase. SetTooltip keeps
 * its arguments, writes the texts for a price of one or two items and places the bubble by its
 * target; calling it again with the kept arguments refreshes the same offer. Purchase works from
 * the kept row: it goes through the refusals first, then takes the price, raises the level, starts
 * the cell's effect, closes the bubble and refreshes the alerts. The price lines are built by
 * AddPriceLine, and their pictures are found again by name.
 */
#include "lobby/growth/ui_growth_tooltip.h"

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/growth/ui_growth_panel.h"

namespace pellido {
namespace {

constexpr Vec2 kBubbleSize{780, 560};  // room under the button, so that it stands inside the bubble
constexpr Vec2 kTailSize{64, 40};
constexpr float kPriceY = -60;
constexpr Vec2 kPriceLine{330, 84};

const TextStyle kTitle = TextStyles::Heading.Sized(48);
const TextStyle kDescription = TextStyles::Body.Sized(38).Aligned(Anchor::Centre);
const TextStyle kPrice = TextStyles::Number.Sized(38).Aligned(Anchor::Left);

// A price line: the item's picture, then its amount. Returns the amount; the picture is its sibling "Icon".
Text& AddPriceLine(Node& bubble, std::string name, float x) {
  Node& line = Kit::AddPlate(bubble, std::move(name), Kit::Surface::Night, {x, kPriceY}, kPriceLine).node();
  Kit::AddPicture(line, "Icon", "item/gold", {-kPriceLine.x / 2 + 46, 0}, {68, 68});
  return Kit::AddLabel(line, "Amount", kPrice, {36, 0}, {kPriceLine.x - 110, 70});
}

// Relies on the layout that AddPriceLine makes: the amount's parent holds a child "Icon" with an
// Image. The result of the search is dereferenced unchecked, so renaming that child breaks the
// constructor.
Image& IconBeside(const Text& amount) { return *amount.node().parent()->Find("Icon")->Get<Image>(); }

}  // namespace

// Members are initialised in the order of their declaration, which matters here: the bubble must
// exist before its children, and each amount text before the image that is looked up beside it.
UIGrowthTooltip::UIGrowthTooltip()
    : UIPanel(ePanelId::GrowthTooltip),
      _ContentRectTransform(node().AddChild("Bubble", {}, kBubbleSize)),
      _TailRectTransform(Kit::AddPicture(_ContentRectTransform, "Tail", "ui/tooltip_tail", {}, kTailSize).node()),
      _TitleText(Kit::AddLabel(_ContentRectTransform, "Title", kTitle, {0, 215}, {700, 70})),
      _DescriptionText(Kit::AddLabel(_ContentRectTransform, "Description", kDescription, {0, 95}, {700, 140})),
      _CostText(AddPriceLine(_ContentRectTransform, "Cost", -180)),
      _CostImage(IconBeside(_CostText)),
      _ScrollCountText(AddPriceLine(_ContentRectTransform, "Scroll", 180)),
      _RequireScrollImage(IconBeside(_ScrollCountText)),
      _PurchaseButton(Kit::AddButton(_ContentRectTransform, "Purchase", Tone::Sun, {0, -195}, {400, 124},
                                     "System/Growth_Purchase")),
      _BackButton(Kit::AddTapArea(node(), "CloseArea", {}, {})) {
  // The close area fills the whole panel and was added after the bubble. Moved to the first place
  // it lies behind, so that the purchase button stays within reach.
  _BackButton.node().Fill().SetSiblingIndex(0);
  _ContentRectTransform.Add<Image>("ui/bubble");
  _ContentRectTransform.Add<Blocker>();
  _ContentRectTransform.Add<Motion>(Motion::PopIn(0.85f));
  _TailRectTransform.ignoresLayout = true;
}

void UIGrowthTooltip::Initialize() {
  UIPanel::Initialize();
  _PurchaseButton.SetListener([this] { Purchase(); });
  _BackButton.SetListener([this] { Back(); });
}

// Owned over required, with the owned part coloured by whether it is enough. Owning 3 of 5 gives a
// red 3 before "/5"; owning exactly 5 is already green, since the comparison is strict.
std::string UIGrowthTooltip::GetRequireText(eItem type, int amount) {
  const int owned = GameDataManager::getInstance().GetElement(type);
  return Format("<color={0}>{1}</color>/{2}", owned < amount ? "#FF4C00" : "#1BFF00",
                GameDataManager::ToText(type, owned), GameDataManager::ToText(type, amount));
}

void UIGrowthTooltip::SetTooltip(const GrowthData* nextLevelData, const GrowthData* curLevelData, Node* target,
                                 bool isLocked) {
  // Kept before the null check, so that RefreshPanel and Purchase see the latest call even when
  // there is no next level. In that case the texts stay as they were and Purchase does nothing.
  _nextLevelData = nextLevelData;
  _curLevelData = curLevelData;
  _target = target;
  _isLocked = isLocked;
  if (!nextLevelData) return;
  const GrowthData& next = *nextLevelData;
  _TitleText.SetText(Tr(next.LocalKey));
  Node& secondLine = *_ScrollCountText.node().parent();
  // With a currency, the first line shows it and the second shows the scrolls, and the description
  // takes the gain over the current level. Without one, the scroll price moves up to the first
  // line, the second is hidden and the text comes from the growth ability's own explanation.
  if (next.CostType != eItem::None) {
    _CostText.SetText(GetRequireText(next.CostType, next.CostAmount));
    _CostImage.sprite = ObjectManager::GetItemIcon(next.CostType);
    secondLine.Show();
    _ScrollCountText.SetText(GetRequireText(next.ScrollType, next.ScrollAmount));
    _RequireScrollImage.sprite = ObjectManager::GetItemIcon(next.ScrollType);
    _DescriptionText.SetText(Tr(next.DescriptionLocalKey, UIGrowthCell::Gain(nextLevelData, curLevelData)));
  } else {
    _CostText.SetText(GetRequireText(next.ScrollType, next.ScrollAmount));
    _CostImage.sprite = ObjectManager::GetItemIcon(next.ScrollType);
    secondLine.Hide();
    _DescriptionText.SetText(Localization::GetGrowthAbilityExplain(next));
  }
  // One price sits in the middle; two share the line.
  _CostText.node().parent()->position.x = secondLine.IsShownSelf() ? -180.f : 0.f;
  if (target) Utilities::SetToolTipPosition(*target, _ContentRectTransform, _TailRectTransform);
}

void UIGrowthTooltip::Purchase() {
  if (!_nextLevelData) return;
  UIManager& ui = UIManager::getInstance();
  GameDataManager& save = GameDataManager::getInstance();
  // A copy of the row, so that the price, the level and the event below describe the same purchase
  // even if _nextLevelData is replaced on the way.
  const GrowthData next = *_nextLevelData;
  const bool shortOfCurrency = save.GetElement(next.CostType) < next.CostAmount;
  const bool shortOfScrolls = save.GetElement(next.ScrollType) < next.ScrollAmount;
  // The order decides which message is shown: a locked level is reported before any shortage, and
  // a double shortage before the single ones. Each refusal returns ahead of the first AddItem, so
  // nothing is spent and the bubble stays open.
  if (_isLocked) return ui.ShowErrorMessage(Tr("System/Popup_Level_NotEnough"));
  if (shortOfCurrency && shortOfScrolls) return ui.ShowErrorMessage(Tr("System/Popup_No_Ingredient_Growth"));
  if (shortOfCurrency) return ui.ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
  if (shortOfScrolls) return ui.ShowErrorMessage(Tr("System/Popup_Item_NotEnough"));

  // Prices are positive in the row and negated here: a cost of 500 is added as -500.
  save.AddItem(Item(next.CostType, -next.CostAmount, 0, 1), eGAEventId::GrowthLevelUp);
  save.AddItem(Item(next.ScrollType, -next.ScrollAmount, 0, 1), eGAEventId::GrowthLevelUp);
  save.LevelUpGrowth(next);
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("activate");
  if (auto* panel = ui.GetUIPanel<UIGrowthPanel>(ePanelId::Growth)) panel->LevelUpSelectedCellEffect();
  ui.ReturnAddedPanel();
  // The index identifies place and level together: the first level of place 1 is sent as
  // "Growth:LevelUp:201001".
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Growth:LevelUp:{0}", next.Index));
  save.AddMissionValue(eAchievement::UpgradeGrowth, 1);
  AlertManager& alerts = AlertManager::getInstance();
  // Refreshed last, once the items, the level and the mission count have changed. One purchase can
  // alter what other places can afford, so the alerts of the special and common places are all
  // asked again, as is the tab's.
  for (const eAlert alert : {eAlert::Ability_Special, eAlert::Ability_CommonAttack, eAlert::Ability_CommonHp,
                             eAlert::Ability_CommonHpItem, eAlert::Ability_CommonDefence, eAlert::Ability_LobbyBar})
    alerts.RefreshListener(alert);
}

void UIGrowthTooltip::Back() { UIManager::getInstance().ReturnAddedPanel(); }

}  // namespace pellido
