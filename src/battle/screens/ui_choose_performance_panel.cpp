/*
 * Runs the perk choice from the draw to the paid rerolls. RefreshPerformance is the centre: it
 * clears the cards, draws new keys through RandomAbilityList, turns each into a card with
 * AddPerformance and lets RefreshButtons decide which reroll is on offer. A new pick enters
 * through RefreshPerformanceFirst, and both reroll handlers come back to RefreshPerformance once
 * they have counted the reroll. The tutorial's entry builds its cards from given keys and leaves
 * the draw state alone.
 */
#include "battle/screens/ui_choose_performance_panel.h"

#include "backend/sdk_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/performance_draw.h"
#include "battle/screens/pop_in.h"
#include "battle/screens/ui_choose_performance_cell.h"
#include "battle/screens/ui_ingame_tutorial.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

using eDailyValue = DailyTimeManager::eDailyValue;

constexpr float kTitleY = 790;
constexpr float kCornerButtonY = 800;
constexpr float kCornerButtonX = 440;
constexpr float kCardsY = -20;
// Three cards take 3 x 390 + 2 x 34 = 1238 units. Centred on -20 they reach from 599 down to -639,
// between the subtitle, which ends at 640, and the daily line over the reroll button, whose top is
// at -655.
constexpr float kCardGap = 34;
constexpr float kRerollY = -790;
constexpr Vec2 kRerollSize{580, 150};
constexpr float kRefreshCountGap = 102;  // from the button's centre to its count lines

const TextStyle kSubtitle = TextStyles::BodyLight.Sized(40).Aligned(Anchor::Centre);
const TextStyle kCountLine = TextStyles::BodyLight.Sized(34).Aligned(Anchor::Centre);

void PlayResultSound() {
  if (SoundManager* sounds = SoundManager::FindInstance()) sounds->Play("performance_result");
}

void SendEvent(const std::string& name, std::optional<float> value = std::nullopt) {
  SDKManager* sdk = SDKManager::FindInstance();
  if (!sdk) return;
  if (value) {
    sdk->SendEvent(name, *value);
  } else {
    sdk->SendEvent(name);
  }
}

const GlobalConfig& Config() { return DataManager::getInstance()._GlobalConfigData; }

// The order of the four colours must match ePerformanceType, as AddPerformance uses the type as
// the index. A lift of 0 keeps the palette colour and 0.6 takes it 60% of the way to white: a
// channel of 0.5 becomes 0.8.
std::array<Color, 4> Tints(float lift) {
  const auto lighter = [lift](Color color) { return Lerp(color, kWhite, lift); };
  return {lighter(Palette::Sky), lighter(Palette::Mint), lighter(Palette::Sun), lighter(Palette::Violet)};
}

}  // namespace

// The two reroll buttons share one place on the screen; RefreshButtons shows at most one of them.
UIChoosePerformanceScreen::UIChoosePerformanceScreen()
    : _PerformanceCellImageColor(Tints(0.6f)),
      _PerformanceCellTitleColor(Tints(0)),
      _PerformanceCellPatternColor(Tints(0.4f)),
      _PerformanceCellParent(node().AddChild("Cards", {0, kCardsY}, {UIChoosePerformanceCell::kSize.x, 0})),
      _RefreshAdsButton(
          Kit::AddButton(node(), "RefreshAds", Tone::Sky, {0, kRerollY}, kRerollSize, "Battle/Performance_Refresh")),
      _RefreshAdsCountText(
          Kit::AddLabel(_RefreshAdsButton.node(), "Count", kCountLine, {0, -kRefreshCountGap}, {520, 50})),
      _RefreshAdsDailyText(
          Kit::AddLabel(_RefreshAdsButton.node(), "Daily", kCountLine, {0, kRefreshCountGap + 8}, {620, 50})),
      _RefreshGemButton(Kit::AddButton(node(), "RefreshGem", Tone::Violet, {0, kRerollY}, kRerollSize)),
      _RefreshGemCountText(
          Kit::AddLabel(_RefreshGemButton.node(), "Count", kCountLine, {0, -kRefreshCountGap}, {520, 50})),
      _RefreshGemCostText(_RefreshGemButton.face().AddChild("Cost", {160, 6}, {200, 80}).Add<Price>(70.f)),
      _InfoButton(Kit::AddIconButton(node(), "Info", Tone::Sky, "icon/info", {-kCornerButtonX, kCornerButtonY})),
      _PauseButton(Kit::AddIconButton(node(), "Pause", Tone::Sky, "icon/pause", {kCornerButtonX, kCornerButtonY})) {
  // The frozen arena stays in sight behind the cards.
  Kit::AddDim(node()).node().SetSiblingIndex(0);
  // Index 1 puts the rays just in front of the dim and behind the cards and buttons, which were
  // made earlier.
  Kit::AddRays(node(), {0, kTitleY - 10}, 700, Palette::Sun.WithAlpha(0.18f)).node().SetSiblingIndex(1);
  Kit::AddRibbon(node(), "Title", Tone::Sun, {0, kTitleY}, 720, "Battle/Performance_Title");
  Kit::AddLabel(node(), "Subtitle", kSubtitle, {0, kTitleY - 120}, {900, 60}, "Battle/Performance_Subtitle");
  Column& cards = _PerformanceCellParent.Add<Column>(kCardGap);
  // The parent starts with no height and takes it from its cards, so a pick with fewer than three
  // stays centred.
  cards.fitsHeight = true;
  cards.align = Anchor::Centre;
  AddAdsMark(_RefreshAdsButton.face(), {-200, 6}, {84, 84});
  // Moves the label right to make room for the advert mark on the left of the button.
  _RefreshAdsButton.label.node().position.x += 40;
  Kit::AddPicture(_RefreshGemButton.face(), "Icon", "icon/refresh", {-170, 6}, {84, 84});
  Kit::AddLabel(_RefreshGemButton.face(), "Label", TextStyles::Action, {-40, 6}, {220, 90},
                "Battle/Performance_Refresh");
}

void UIChoosePerformanceScreen::Initialize() {
  _RefreshAdsButton.SetListener([this] { RefreshPerformanceButtonAds(); });
  _RefreshGemButton.SetListener([this] { RefreshPerformanceButtonGem(); });
  _InfoButton.SetListener([this] { InfoButton(); });
  _PauseButton.SetListener([this] { PauseButton(); });
  // The battle tutorial points at these while it explains the choice.
  if (TutorialManager* tutorial = TutorialManager::FindInstance()) {
    tutorial->_PerformanceCanvas = &_PerformanceCellParent;  // not the panel, whose fade unlocks it
    tutorial->_PerformancePauseButtonObject = &_PauseButton.node();
    tutorial->_PerformanceInfoButtonObject = &_InfoButton.node();
  }
}

void UIChoosePerformanceScreen::RefreshPerformanceFirst(bool isFirst) {
  // Stored rather than passed on, so that a reroll of the first pick is drawn under the same rule.
  // It has to be set before RefreshPerformance, whose draw reads it.
  _IsFirst = isFirst;
  if (isFirst) {
    // Read once for the whole run and not raised by the run's own adverts. With a limit of 3 and 2
    // runs already counted, this run keeps its advert rerolls to the end, and the next one that
    // reads 3 starts with gems.
    _RefreshAdsValue = DailyTimeManager::GetDailyValue(eDailyValue::PerformanceRefreshAdsPlay);
    _RefreshPlayCount = 0;
    _IsFirstAds = true;
  }
  RefreshPerformance();
  // Played here and not in RefreshPerformance, so a reroll does not sound it.
  PlayResultSound();
}

void UIChoosePerformanceScreen::ClearCards() { Utilities::ClearChildObject(_PerformanceCellParent, 0); }

void UIChoosePerformanceScreen::RefreshPerformance() {
  ClearCards();
  for (const int key : RandomAbilityList(kOfferCount)) AddPerformance(key);
  _PerformanceCellParent.RebuildLayout();
  PopInChildren(_PerformanceCellParent);
  RefreshButtons();
}

// Keys beyond kOfferCount are ignored. Both reroll buttons are hidden directly, without touching
// the run's counts; the next RefreshPerformance sets them again by those counts.
void UIChoosePerformanceScreen::RefreshPerformanceTutorial(const std::vector<int>& performance) {
  ClearCards();
  for (size_t i = 0; i < performance.size() && i < kOfferCount; ++i) AddPerformance(performance[i]);
  _PerformanceCellParent.RebuildLayout();
  PopInChildren(_PerformanceCellParent);
  _RefreshAdsButton.node().Hide();
  _RefreshGemButton.node().Hide();
  PlayResultSound();
}

std::vector<int> UIChoosePerformanceScreen::RandomAbilityList(int maxCount) const {
  const std::vector<AbilityPtr> owned = PlayerManager::getInstance().GetPlayer()._AbilityList;
  PerformanceDrawRules rules;
  rules.weaponPerk = GameDataManager::getInstance().GetEquipmentWeaponIndex(eEquipmentPart::Weapon);
  // An index of 0 stands for no weapon perk, and the draw then works with the configured default.
  if (rules.weaponPerk == 0) rules.weaponPerk = Config().DefaultPerformanceIndex;
  rules.floor = IngameManager::getInstance()._CurrentFloorIndex;
  rules.isFirst = _IsFirst;
  return DrawPerformances(PerformanceCandidates(owned, rules), maxCount);
}

// Adds a card for one key of the perk table, with tints by type and the partners of its set. An
// unknown key still yields a card, since the caller is owed a reference, but a hidden one.
UIChoosePerformanceCell& UIChoosePerformanceScreen::AddPerformance(int key) {
  const DataManager& tables = DataManager::getInstance();
  UIChoosePerformanceCell& card = Spawn<UIChoosePerformanceCell>(_PerformanceCellParent, "PerformanceCell");
  card.node().name = std::to_string(key);
  const PerformanceInfoData* info = tables._DicPerformanceInfoData.Find(key);
  if (!info) {
    // The draw offers only keys with a row, and the content check holds the tutorial's to theirs.
    Log::Error("[Performance] No perk row {0} for a card", key);
    card.node().Hide();
    return card;
  }
  // Special is a flag on the row and wins over Type, so a special perk takes the fourth tint
  // whatever its type says. The result indexes arrays of four.
  const size_t kind =
      info->Special == 1 ? static_cast<size_t>(ePerformanceType::Special) : static_cast<size_t>(info->Type);
  card.SetPerformance(*info, _PerformanceCellImageColor[kind], _PerformanceCellTitleColor[kind],
                      _PerformanceCellPatternColor[kind]);
  std::vector<int> partners;
  // The condition table is keyed by perk and not by level, so the last two digits of the key are
  // dropped: 1203 looks up 12.
  if (const PerformanceConditionData* condition = tables._DicPerformanceConditionData.Find(key / 100)) {
    for (const auto& [index, row] : tables._DicPerformanceConditionData) {
      // Partners share the set but differ in type. This leaves out the perk itself, and also a set
      // member of its own type.
      if (row.Set == condition->Set && row.Type != condition->Type) partners.push_back(row.Index);
    }
  }
  card.SetSetIcon(partners);
  return card;
}

// Chooses between three states: no reroll left in this run, a reroll by advert, or one by gems.
// The run's limit is tested first, so it counts adverts and gems together.
void UIChoosePerformanceScreen::RefreshButtons() {
  const GlobalConfig& config = Config();
  const bool isSpent = _RefreshPlayCount >= config.MaxPlayPerfromanceRefreshCount;
  const bool isByAdvert = !isSpent && _RefreshAdsValue < config.MaxAdsPerfromanceRefreshCount;
  _RefreshAdsButton.node().SetShown(isByAdvert);
  _RefreshGemButton.node().SetShown(!isSpent && !isByAdvert);
  if (isSpent) return;
  // With a limit of 3 and one reroll used, the line is given 2 and 3.
  const int left = config.MaxPlayPerfromanceRefreshCount - _RefreshPlayCount;
  Text& count = isByAdvert ? _RefreshAdsCountText : _RefreshGemCountText;
  count.SetTerm("System/Performance_reset", left, config.MaxPlayPerfromanceRefreshCount);
  if (isByAdvert) {
    _RefreshAdsDailyText.SetTerm("Battle/Performance_RefreshDaily",
                                 config.MaxAdsPerfromanceRefreshCount - _RefreshAdsValue);
  } else {
    // The last argument tells whether the wallet covers the price; holding exactly the cost is
    // enough, as in the button's own check.
    _RefreshGemCostText.Set(ObjectManager::GetItemIcon(eItem::Gem),
                            GameDataManager::ToText(eItem::Gem, config.PerfromanceRefreshGemCost),
                            GameDataManager::getInstance().GetElement(eItem::Gem) >= config.PerfromanceRefreshGemCost);
  }
}

void UIChoosePerformanceScreen::RefreshPerformanceButtonAds() {
  SDKManager* sdk = SDKManager::FindInstance();
  if (!sdk) return;
  // The counting and the redraw wait for the callback, which may come long after the tap; IfAlive
  // ties it to this screen still being there.
  sdk->ShowVideo(IfAlive(*this,
                         [this] {
                           // Raised before RefreshPerformance, because RefreshButtons reads it to
                           // work out what is left.
                           ++_RefreshPlayCount;
                           // The day's limit counts runs, not adverts: the first advert reroll of
                           // a run adds one, and later ones in the same run add nothing here.
                           if (_IsFirstAds) {
                             DailyTimeManager::AddDailyValue(eDailyValue::PerformanceRefreshAdsPlay, 1);
                             _IsFirstAds = false;
                           }
                           const int n = DailyTimeManager::AddDailyValue(eDailyValue::PerformanceRefreshAdsCount, 1);
                           SendEvent("Performance:Choose:Refresh:Ads", static_cast<float>(n));
                           SendEvent(Format("Performance:Choose:Refresh:Ads:Floor:{0}",
                                            GameDataManager::getInstance().GetSelectedFloor()));
                           RefreshPerformance();
                         }),
                 nullptr);
}

void UIChoosePerformanceScreen::RefreshPerformanceButtonGem() {
  const int cost = Config().PerfromanceRefreshGemCost;
  GameDataManager& wallet = GameDataManager::getInstance();
  // Checked before anything is counted or paid, so a short wallet leaves the cards and the reroll
  // count as they were.
  if (wallet.GetElement(eItem::Gem) < cost) {
    UIManager::getInstance().ShowErrorMessage(Tr("System/Popup_Money_NotEnough"));
    return;
  }
  ++_RefreshPlayCount;
  constexpr int kGrade = 1;
  // Payment is an item with a negative amount: a cost of 30 adds -30 gems.
  wallet.AddItem(Item(eItem::Gem, -cost, 0, kGrade), eGAEventId::PerformanceRefresh);
  const int n = DailyTimeManager::AddDailyValue(eDailyValue::PerformanceRefreshGemCount, 1);
  SendEvent("Performance:Choose:Refresh:Gem", static_cast<float>(n));
  RefreshPerformance();
}

void UIChoosePerformanceScreen::InfoButton() {
  UIManager& ui = UIManager::getInstance();
  ui.AddPanel(ePanelId::Tutorial);
  // A popup still fading out refuses to open again; its pages must then stay as they are.
  if (!ui.IsContainsPanelId(ePanelId::Tutorial)) return;
  if (auto* help = ui.GetUIPanel<UIIngameTutorial>(ePanelId::Tutorial)) help->SetActivePerformanceInfo();
}

void UIChoosePerformanceScreen::PauseButton() {
  UIManager& ui = UIManager::getInstance();
  ui.AddPanel(ePanelId::Pause);
  if (!ui.IsContainsPanelId(ePanelId::Pause)) return;
  // False marks the list as opened from the perk choice and not from a paused run.
  if (auto* pause = ui.GetUIPanel<UIPausePanel>(ePanelId::Pause)) pause->RefreshPerformance(false);
}

}  // namespace pellido
