/*
 * Runs the token roulette from the pool of possible upgrades to the perks granted. OnShown builds
 * the pool from the held perks and fills the reel from it; a tap starts the routine that draws the
 * prize size, spins, decides the upgrades and shows them. The reel is only a show: DecideUpgrades
 * draws from _PerformanceScrollList and ignores the cell where the reel stops. Confirm hands
 * _PerformanceResultList to the run, so that list must be final before the button takes taps.
 */
#include "battle/screens/ui_token_performance_panel.h"

#include <algorithm>
#include <array>

#include "battle/screens/ui_token_performance_cell.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

// The three prizes of a token: how many upgrades, by weight, each offered once the pool holds that many entries.
struct Prize {
  int upgrades;
  int weight;
};
// The weights are relative. With five or more entries in the pool the odds are 45, 35 and 20 in
// 100; with four, the last prize drops out and the others share 45 to 35.
constexpr std::array kPrizes{Prize{1, 45}, Prize{3, 35}, Prize{5, 20}};

const std::vector<AbilityPtr>* OwnedAbilities() {
  const PlayerManager* players = PlayerManager::FindInstance();
  return players ? &players->GetPlayer()._AbilityList : nullptr;
}

// The pointers borrow from the player's ability list and hold only while it keeps those abilities.
// Without a player the result is empty.
std::vector<const Ability*> OwnedPerformances() {
  std::vector<const Ability*> perks;
  if (const std::vector<AbilityPtr>* abilities = OwnedAbilities()) {
    for (const AbilityPtr& ability : *abilities) {
      if (ability->_Type == Ability::eType::Performance) perks.push_back(ability.get());
    }
  }
  return perks;
}

const Ability* OwnedPerformance(int index) {
  for (const Ability* perk : OwnedPerformances()) {
    if (perk->_Index == index) return perk;
  }
  return nullptr;
}

void PlaySound(std::string_view key) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(key);
}

constexpr float kResultListTop = 110, kResultButtonRoom = 230;
constexpr float kResultWindowBottom = -40;  // where a short window stands, just over the reel
constexpr float kResultScreenMargin = 40;
constexpr float kResultRibbonOverhang = 75;  // the title ribbon stands this far above the window

// "upgrade_01" for one upgrade, "upgrade_02" for three, "upgrade_03" for five.
std::string CelebrationOf(int upgrades) { return Format("upgrade_{0:00}", upgrades / 2 + 1); }

}  // namespace

// The fields after view_ take their parts from it, so view_ must be declared before them in the
// class.
UITokenPerformancePanel::UITokenPerformancePanel()
    : UIPanel(ePanelId::TokenPerformance, ePanelType::Panel),
      view_(BuildTokenPerformanceView(node(), kReelCells, kResultCells)),
      _TapButton(view_.tapButton),
      _Roulette(view_.roulette),
      _ScrollSnap(view_.reel),
      _ScrollCells(view_.reelCells),
      _ResultContent(view_.result),
      _ResultParent(view_.resultList),
      _ActiveContent(view_.activeGroup),
      _ActiveCells(view_.activeCells),
      _PassiveContent(view_.passiveGroup),
      _PassiveCells(view_.passiveCells),
      _ConfirmButton(view_.confirmButton),
      _ResultTitle(view_.resultTitle) {}

void UITokenPerformancePanel::Initialize() {
  _TapButton.SetListener([this] { RouletteStart(); });
  _ConfirmButton.SetListener([this] { CompleteToken(); });
}

void UITokenPerformancePanel::OnShown() {
  BuildLists();
  // Draws from the list that BuildLists has just filled, so the order of the two matters.
  FillReel();
  _Roulette.Play(0, "idle", true, 0);
  Start(JumpToLastCell());
}

// The reel rests on its last cell, so the first step of the spin wraps round to the first: with 10
// cells, (9 + 1) % 10 is 0.
Routine UITokenPerformancePanel::JumpToLastCell() {
  co_await NextFrame();
  _ScrollSnap.JumpTo(_ScrollSnap.ItemCount() - 1);
}

// --- The lists.

bool UITokenPerformancePanel::IsSpecialable(const PerformanceConditionData& row) {
  if (row.Set == 0) return false;
  for (const auto& [index, other] : DataManager::getInstance()._DicPerformanceConditionData) {
    if (other.Status != 1 || other.Set != row.Set || other.Type != ePerformanceType::Passive) continue;
    // Only the first such partner counts.
    const std::vector<AbilityPtr>* abilities = OwnedAbilities();
    return abilities && std::ranges::any_of(*abilities, [&](const AbilityPtr& a) { return a->_Index == other.Index; });
  }
  return false;
}

void UITokenPerformancePanel::BuildLists() {
  _ResultContent.alpha = 0;
  _ResultContent.interactable = false;
  _ResultContent.Hide();
  _TapButton.node().Show();
  _PerformanceScrollList.clear();
  _PerformanceForceList.clear();
  _PerformanceResultList.clear();

  const auto& conditions = DataManager::getInstance()._DicPerformanceConditionData;
  for (const Ability* perk : OwnedPerformances()) {
    const PerformanceConditionData* row = conditions.Find(perk->_Index);
    if (!row || perk->_Level >= row->MaxLevel) continue;
    if (row->Type == ePerformanceType::Passive) {
      // One entry for each level still to gain, so level 2 of 5 adds three and makes the perk
      // three times as likely as one with a single entry. The 0 serves only the reel's picture;
      // the real level is worked out in DecideUpgrades.
      for (int level = perk->_Level; level < row->MaxLevel; ++level) _PerformanceScrollList.push_back({row->Index, 0});
    } else if (row->Type == ePerformanceType::Active) {
      const bool isSpecialable = IsSpecialable(*row);
      int added = 0, last = 0;
      // An active perk at level 3 of 6 adds 4 and 5, and 6 only if its partner is held.
      for (int level = perk->_Level + 1; level <= row->MaxLevel; ++level) {
        if (level == row->MaxLevel && !isSpecialable) continue;
        _PerformanceScrollList.push_back({row->Index, level});
        ++added;
        last = level;
      }
      // Its last level is all that is left: the token must grant it. That is the special form of the weapons that
      // have one; a weapon without one stops short of the special level, and has no row there.
      if (added == 1 && last == row->MaxLevel) _PerformanceForceList.push_back({row->Index, row->MaxLevel});
    }
  }
  // The reel and the draw both need at least one entry. With this single one, only the prize of
  // one upgrade can come up.
  if (_PerformanceScrollList.empty()) _PerformanceScrollList.push_back({kEmptyReelPerformance, 0});
}

void UITokenPerformancePanel::FillReel() {
  const int size = static_cast<int>(_PerformanceScrollList.size());
  for (UITokenPerformanceScrollCell* cell : _ScrollCells) {
    for (;;) {
      const TokenResult& entry = _PerformanceScrollList[static_cast<size_t>(Rng().Range(0, size))];
      // A perk with other levels on the reel shows them rather than its special form.
      const auto sameIndex = std::ranges::count_if(
          _PerformanceScrollList, [&](const TokenResult& other) { return other.Index == entry.Index; });
      // With levels 5 and 6 of one perk on the list, a drawn 6 is thrown back and the cell draws
      // again.
      if (entry.Level == kSpecialLevel && sameIndex > 1) continue;
      cell->SetCell(entry.Index, entry.Level);
      break;
    }
  }
}

// --- The spin.

void UITokenPerformancePanel::RouletteStart() {
  // With the button gone, a second tap cannot start a second spin.
  _TapButton.node().Hide();
  _Roulette.Play(0, "on", true);
  Start(RouletteStartRoutine());
}

int UITokenPerformancePanel::DrawUpgradeCount(int poolSize) {
  std::vector<int> counts, weights;
  for (const Prize& prize : kPrizes) {
    // A prize larger than the pool could not be paid out in full. The pool must hold at least one
    // entry, or there is nothing to choose from.
    if (poolSize < prize.upgrades) continue;
    counts.push_back(prize.upgrades);
    weights.push_back(prize.weight);
  }
  return Utilities::GetRandomItem(counts, weights);
}

// Fills two lists: shown gets one entry for each upgrade, _PerformanceResultList one for each perk
// with its final level. A perk at level 2 that is drawn twice shows as 3 and 4 but is granted
// once, at 4. The caller passes shown empty, since its size is measured against count.
void UITokenPerformancePanel::DecideUpgrades(int count, std::vector<TokenResult>& shown) {
  std::vector<int> pool;
  for (const TokenResult& entry : _PerformanceScrollList) pool.push_back(entry.Index);
  // Takes out a single entry, not every entry of that perk.
  const auto removeOne = [&pool](int index) {
    if (auto found = std::ranges::find(pool, index); found != pool.end()) pool.erase(found);
  };

  _PerformanceResultList.clear();
  for (const TokenResult& forced : _PerformanceForceList) {
    // Forced perks beyond the size of the prize are left out.
    if (static_cast<int>(shown.size()) >= count) break;
    removeOne(forced.Index);
    shown.push_back(forced);
    _PerformanceResultList.push_back(forced);
  }
  while (static_cast<int>(shown.size()) < count && !pool.empty()) {
    const size_t drawn = static_cast<size_t>(Rng().Range(0, static_cast<int>(pool.size())));
    // Each entry is drawn at most once, and a perk has as many entries as levels it may still
    // gain, so repeated draws cannot carry it past its last allowed level.
    const int index = pool[drawn];
    int level = 0;
    auto result = std::ranges::find(_PerformanceResultList, index, &TokenResult::Index);
    if (result != _PerformanceResultList.end()) {
      for (const TokenResult& earlier : shown) {
        if (earlier.Index == index) level = std::max(level, earlier.Level);
      }
      // Goes one above the highest level already shown for this perk, as the player's own level
      // has not changed yet.
      result->Level = ++level;
    } else {
      // A perk the player does not hold, the bonus of an exhausted reel, comes at level 0.
      const Ability* owned = OwnedPerformance(index);
      level = owned ? owned->_Level + 1 : 0;
      _PerformanceResultList.push_back({index, level});
    }
    shown.push_back({index, level});
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
}

Routine UITokenPerformancePanel::RouletteStartRoutine() {
  // The prize size is settled before the spin, because it picks the celebration that plays during
  // it.
  const int count = DrawUpgradeCount(static_cast<int>(_PerformanceScrollList.size()));
  co_await RealSeconds(kDecideWait);

  _Roulette.Play(0, CelebrationOf(count), false);
  PlaySound("upgrade_00");
  for (float spun = 0; spun < kSpinSeconds; spun += Time().unscaledDelta) {
    // The reel moves one cell a frame and wraps at the end. The max keeps an empty reel from
    // dividing by zero.
    _ScrollSnap.JumpTo((_ScrollSnap.SelectedIndex() + 1) % std::max(_ScrollSnap.ItemCount(), 1));
    co_await NextFrame();
  }
  co_await RealSeconds(UIPanel::FadeTime);

  std::vector<TokenResult> shown;
  DecideUpgrades(count, shown);
  SetResultContent(shown);
  _ResultContent.Show();
  _ResultContent.alpha = 0;
  FadeTo(_ResultContent, 1, UIPanel::FadeTime).Unscaled();
  PlaySound("upgrade_01");
  co_await RealSeconds(UIPanel::FadeTime);
  // Confirm takes taps only once the fade is over.
  _ResultContent.interactable = true;
}

// --- The result.

void UITokenPerformancePanel::SetResultContent(const std::vector<TokenResult>& performanceIndex) {
  for (UITokenPerformanceCell* cell : _ActiveCells) cell->node().Hide();
  for (UITokenPerformanceCell* cell : _PassiveCells) cell->node().Hide();
  size_t active = 0, passive = 0;
  const auto& conditions = DataManager::getInstance()._DicPerformanceConditionData;
  for (const TokenResult& entry : performanceIndex) {
    const PerformanceConditionData* row = conditions.Find(entry.Index);
    if (!row) continue;
    UITokenPerformanceCell* cell = nullptr;
    if (row->Type == ePerformanceType::Passive || row->Type == ePerformanceType::Bonus) {
      if (passive < _PassiveCells.size()) cell = _PassiveCells[passive++];
    } else if (row->Type == ePerformanceType::Active) {
      if (active < _ActiveCells.size()) cell = _ActiveCells[active++];
    }
    if (!cell) continue;
    cell->SetCell(entry.Index, entry.Level);
    cell->node().Show();
  }
  _ActiveContent.SetShown(active > 0);
  _PassiveContent.SetShown(passive > 0);
  _ResultTitle.SetTerm("Battle/Token_Upgrades", static_cast<int>(performanceIndex.size()));
  // The list must be laid out first, as the window's height is taken from its size.
  _ResultParent.RebuildLayout();
  // The window holds its rows and the button, and no more.
  Node& window = *_ResultParent.parent();
  window.size.y = kResultListTop + _ResultParent.Size().y + kResultButtonRoom;
  // The window stands on its bottom edge. A long haul lowers it over the reel, so that its top stays on the screen,
  // but never so far that its button leaves it.
  const float lowestBottom = -kCanvasSize.y / 2 + kResultScreenMargin;
  const float highestTop = kCanvasSize.y / 2 - kResultScreenMargin - kResultRibbonOverhang;
  // On a canvas 1920 high, say, the top limit is 845 and the lowest bottom -920. A window 600 high
  // stays at -40, one of 940 goes down to -95, and one of 1800 stops at -920.
  window.position.y = std::max(lowestBottom, std::min(kResultWindowBottom, highestTop - window.size.y));
  window.RebuildLayout();
}

void UITokenPerformancePanel::CompleteToken() {
  // The run gets each perk once with its final level, not the single steps that were shown.
  IngameManager::getInstance().ChoosePerformanceToken(_PerformanceResultList);
  UIManager::getInstance().ReturnAddedPanel();
}

}  // namespace pellido
