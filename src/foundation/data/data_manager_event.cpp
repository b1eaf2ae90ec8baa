// The event board's reward draw: it reads the current stage from the saved event state and records each draw there.
#include <fmt/format.h>

#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {

std::vector<Item> DataManager::GetEventSurgeryReward(int count) const {
  EventSaveData& event = GameDataManager::getInstance()._EventSaveData;
  const EventSurgeryData* stage = _DicEventSurgeryData.Find(event.CurrentEventStage);
  if (!stage) return {};
  std::vector<const EventSurgeryRewardData*> pool;
  for (const auto& [index, row] : _DicEventSurgeryRewardData) {
    if (row.Status == 1 && row.Season == event.CurrentEventSeason && row.UnlockDay == stage->UnlockDay &&
        row.Level == stage->Level)
      pool.push_back(&row);
  }
  std::vector<Item> items;
  for (int draw = 0; draw < count; ++draw) {
    // One entry per unit a row has left on this stage, so a row's chance grows with what remains of it.
    std::vector<int> entries;
    std::vector<float> weights;
    for (const EventSurgeryRewardData* row : pool) {
      for (int unit = event.GetCollectedRewardCount(row->Index); unit < row->Limit; ++unit) {
        entries.push_back(row->Index);
        weights.push_back(row->Percentage);
      }
    }
    // Nothing left to give: drawing further would pay a row that does not exist.
    if (entries.empty()) break;
    // With fractional weights, rounding can put the draw just past the last sum, which names no row: draw again.
    int picked = Utilities::GetRandomItem(entries, weights);
    for (int again = 0; again < 3 && !_DicEventSurgeryRewardData.Contains(picked); ++again)
      picked = Utilities::GetRandomItem(entries, weights);
    if (!_DicEventSurgeryRewardData.Contains(picked)) break;
    event.AddCollectedRewardCount(picked, 1);
    save_links::SendEvent(fmt::format("Event:Surgery:RewardItem:{}", picked));
    items.push_back(_DicEventSurgeryRewardData.At(picked).Reward_0());
  }
  return items;
}

}  // namespace pellido
