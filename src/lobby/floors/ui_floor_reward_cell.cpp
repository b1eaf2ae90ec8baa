/*
 * Shows one floor chest and pays out chests when it is tapped. SetReward finds the chest's table
 * row from the floor and the cell's place among its siblings, and Refresh derives the state from
 * the cleared wave and the saved list of collected rows. A tap then depends on that state: an idle
 * chest opens the tooltip, a collectable one pays for all that are due, and a collected one does
 * nothing.
 */
#include "lobby/floors/ui_floor_reward_cell.h"

#include "foundation/save/game_data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/floors/ui_floor_reward_tooltip_panel.h"

namespace pellido {
namespace {

constexpr TextStyle kWave{.size = 34, .bold = true, .outline = 0.16f, .outlineColor = Palette::Ink};

// The cleared wave packs floor and wave into one number. Floor 3, wave 10 needs 3010, so 3012
// reaches it and 3009 does not.
bool IsReached(const FloorRewardData& row, int clearedWave) { return clearedWave >= row.Floor * 1000 + row.Wave; }

}  // namespace

UIFloorRewardCell::UIFloorRewardCell()
    : rays_(Kit::AddPicture(node(), "Rays", "lobby/rays", {0, 10}, {240, 240})),
      chest_(node().AddChild("Chest")),
      base_(Kit::AddPicture(chest_, "Base", "lobby/chest_base", {0, -10}, {150, 80})),
      lid_(Kit::AddPicture(chest_, "Lid", "lobby/chest_lid", {0, 30}, {150, 60})),
      stamp_(Kit::AddPicture(node(), "Stamp", "lobby/stamp", {50, -30}, {70, 70})),
      _Animator(node().Add<Animator>("floor_chest")),
      _WaveText(Kit::AddLabel(node(), "Wave", kWave, {0, -80}, {170, 44})),
      _BossText(Kit::AddLabel(node(), "Boss", kWave.Colored(Palette::Sun), {0, -80}, {170, 44}, "Lobby/Boss")),
      _RewardButton(node().Add<UIButton>()) {
  stamp_.node().Hide();
  _Animator.SetStartState("IdleBefore");
}

void UIFloorRewardCell::SetReward(int floor, OnCollectable onCollectable) {
  // Two neighbouring siblings share a number: on floor 3, places 4 and 5 both give 302. The cell
  // must therefore stand in its final place before this call. A key without a row leaves the cell
  // as it was.
  const int key = floor * 100 + node().SiblingIndex() / 2;
  const FloorRewardData* row = DataManager::getInstance()._DicFloorRewardData.Find(key);
  if (!row) return;
  _RewardData = row;
  _RewardButton.SetListener([this, onCollectable = std::move(onCollectable)] { ClickReward(onCollectable); });
  Refresh();
}

void UIFloorRewardCell::Refresh() {
  if (!_RewardData) return;
  const GameDataManager& save = GameDataManager::getInstance();
  const std::vector<int>& collected = save.GetCollectedFloorRewards();
  // The wave is tested first, so the collected list matters only for a chest that has been
  // reached.
  if (!IsReached(*_RewardData, save._SaveData.ClearedWave)) {
    _RewardState = eState::Idle;
  } else {
    _RewardState =
        std::ranges::find(collected, _RewardData->Index) != collected.end() ? eState::Collected : eState::Collectable;
  }
  const bool isBoss = _RewardData->IsBoss;
  // Both labels sit on the same spot, so exactly one of them may show.
  _BossText.node().SetShown(isBoss);
  _WaveText.node().SetShown(!isBoss);
  _WaveText.SetLiteral(Format("{0}-{1}", _RewardData->Floor, _RewardData->Wave));
  base_.SetSprite(isBoss ? "lobby/boss_chest_base" : "lobby/chest_base");
  lid_.SetSprite(isBoss ? "lobby/boss_chest_lid" : "lobby/chest_lid");
  switch (_RewardState) {
    case eState::Idle: _Animator.SetTrigger("IdleBefore"); break;
    case eState::Collectable: _Animator.SetTrigger(isBoss ? "AvailableBoss" : "Available"); break;
    case eState::Collected: _Animator.SetTrigger("IdleAfter"); break;
  }
}

void UIFloorRewardCell::ClickReward(const OnCollectable& onCollectable) {
  // A second tap while the list shows must not pay twice.
  UIManager& ui = UIManager::getInstance();
  if (ui.GetNowPanelId() == ePanelId::Reward || !_RewardData) return;
  if (_RewardState == eState::Idle) return ShowContents();
  if (_RewardState != eState::Collectable) return;
  CollectAll();
  _Animator.SetTrigger("Get");
  // Set by hand, because the callback is only handed a delay and this cell is not refreshed here.
  // Until a redraw, a further tap finds the chest collected.
  _RewardState = eState::Collected;
  if (onCollectable) onCollectable(kCollectRedrawDelay);
}

// A shut chest tells where it opens and what it holds.
void UIFloorRewardCell::ShowContents() {
  if (auto* tooltip = UIManager::getInstance().GetUIPanel<UIFloorRewardTooltipPanel>(ePanelId::FloorRewardTooltip))
    tooltip->OpenPanel(node(), _RewardData->Floor, _RewardData->Rewards());
}

void UIFloorRewardCell::CollectAll() {
  GameDataManager& save = GameDataManager::getInstance();
  const int clearedWave = save._SaveData.ClearedWave;
  const int last = clearedWave / 1000;
  std::vector<Item> rewards;
  for (const auto& [index, row] : DataManager::getInstance()._DicFloorRewardData) {
    if (row.Floor > last) continue;
    // Floors below the last one need no wave check. On the last floor the first unreached chest
    // ends the whole walk, which relies on the table listing lower floors and earlier waves first.
    if (row.Floor == last && !IsReached(row, clearedWave)) break;
    // Fetched anew for each row, since the loop itself adds to the collected rows.
    const std::vector<int>& collected = save.GetCollectedFloorRewards();
    if (std::ranges::find(collected, row.Index) != collected.end()) continue;
    std::ranges::copy(row.Rewards(), std::back_inserter(rewards));
    save.SetCollectedFloorRewards(row.Index);
  }
  UIManager::getInstance().ProductGiveOpenRewardPanel(rewards, eGAEventId::FloorReward, true, "");
}

}  // namespace pellido
