/*
 * Fills a pop-up with the rewards the current event stage can pay and how far each has been
 * collected. StagePool picks the matching table rows from the saved season and stage;
 * RefreshContent, which runs each time the panel is shown, throws the old cells away and spawns
 * one per row. A cell swaps its counter for a stamp once its reward is used up.
 */
#include "event/ui_event_reward_box_info_panel.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "foundation/ui/ui_tooltip.h"

namespace pellido {
namespace {

constexpr Vec2 kWindow{920, 1240};
constexpr float kRewardSide = 124;
const TextStyle kName = TextStyles::Body.Sized(38).Aligned(Anchor::Left);
const TextStyle kAmount = TextStyles::Caption.Sized(36).Aligned(Anchor::Left);

}  // namespace

UIEventRewardBoxInfoCell::UIEventRewardBoxInfoCell()
    : _RewardCell(node()
                      .AddChild("Reward", {-kSize.x / 2 + 24 + kRewardSide / 2, 0}, {kRewardSide, kRewardSide})
                      .Add<UIRewardCell>()),
      _RewardNameText(Kit::AddLabel(node(), "Name", kName, {40, 24}, {520, 56})),
      _RewardAmountText(Kit::AddLabel(node(), "Amount", kAmount, {40, -32}, {520, 48})),
      _RewardCollected(node().AddChild("Collected", {kSize.x / 2 - 90, 0}, {130, 130})) {
  node().Sized(kSize);
  // The plate is added after the reward, texts and stamp, which the member initialisers have
  // already created, so it is moved to the first place to lie behind them.
  Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize).node().SetSiblingIndex(0);
  Kit::AddPicture(_RewardCollected, "Stamp", "lobby/stamp", {}, {120, 120});
}

// Counter and stamp are never shown together: 3 of 5 shows "(3/5)", 5 of 5 shows the stamp. A
// limit of 0 counts as fully collected.
void UIEventRewardBoxInfoCell::SetCell(const Item& reward, int maxAmount, int collectedAmount) {
  _RewardCell.SetCell(reward, UIRewardCell::eRewardType::None, nullptr);
  _RewardNameText.SetLiteral(UITooltip::GetTitle(reward));
  _RewardAmountText.SetLiteral(Format("({0}/{1})", collectedAmount, maxAmount));
  _RewardAmountText.node().SetShown(collectedAmount < maxAmount);
  _RewardCollected.SetShown(collectedAmount >= maxAmount);
}

UIEventRewardBoxInfoPanel::UIEventRewardBoxInfoPanel()
    : UIPanel(ePanelId::EventRewardBoxInfo),
      window_(Kit::AddWindow(node(), kWindow, "EventBoard/Reward_Title", Tone::Sun)),
      list_(Kit::AddList(window_.body, "List", {0, -70}, {kWindow.x - 80, kWindow.y - 360}, 14)),
      _InfoCellParent(list_.content()) {
  Kit::AddLabel(window_.body, "Note", TextStyles::Caption.Aligned(Anchor::Centre), {0, kWindow.y / 2 - 160},
                {kWindow.x - 100, 90}, "EventBoard/Reward_Note");
}

void UIEventRewardBoxInfoPanel::Initialize() {
  const auto close = [] { UIManager::getInstance().ReturnAddedPanel(); };
  window_.close.SetListener(close);
  window_.dim.SetListener(close);
}

// The pointers lead into the table itself, so they hold only while its rows stay in place.
std::vector<const EventSurgeryRewardData*> UIEventRewardBoxInfoPanel::StagePool() {
  const DataManager& tables = DataManager::getInstance();
  const EventSaveData& event = GameDataManager::getInstance()._EventSaveData;
  std::vector<const EventSurgeryRewardData*> pool;
  const EventSurgeryData* stage = tables._DicEventSurgeryData.Find(event.CurrentEventStage);
  // A stage that is not in the table gives an empty pool, and the list then has no cells.
  if (!stage) return pool;
  for (const auto& [index, row] : tables._DicEventSurgeryRewardData) {
    // Stages with the same unlock day and level share one pool within a season.
    if (row.Status == 1 && row.Season == event.CurrentEventSeason && row.UnlockDay == stage->UnlockDay &&
        row.Level == stage->Level)
      pool.push_back(&row);
  }
  return pool;
}

void UIEventRewardBoxInfoPanel::RefreshContent() {
  Node& content = _InfoCellParent;
  Utilities::ClearChildObject(content, 0);
  const EventSaveData& event = GameDataManager::getInstance()._EventSaveData;
  for (const EventSurgeryRewardData* row : StagePool()) {
    Spawn<UIEventRewardBoxInfoCell>(content, "InfoCell")
        .SetCell(row->Reward_0(), row->Limit, event.GetCollectedRewardCount(row->Index));
  }
  content.RebuildLayout();
}

}  // namespace pellido
