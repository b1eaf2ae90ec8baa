/*
 * Turns the text columns of the event rows into number lists and reward items, and decides whether
 * a season is running. Each list or item getter hands a builder to its own Cached member and
 * returns a reference to the result. The five numbered depth getters all go through TileDepth, so
 * they share its slots.
 */
#include "foundation/data/event_data.h"

#include "foundation/data/utilities.h"

namespace pellido {

const std::vector<int>& EventSurgeryData::TileDepth(int layer) const {
  const std::string* cells[] = {&Depth_1, &Depth_2, &Depth_3, &Depth_4, &Depth_5};
  // A layer outside 1 to 5 is clamped, not rejected: 0 reads Depth_1 and 9 reads Depth_5. Layer 3
  // gives i = 2, which picks both Depth_3 and tileDepths_[2], so the array of columns must stay in
  // layer order.
  const int i = std::clamp(layer, 1, 5) - 1;
  return tileDepths_[i].Get([&] { return Utilities::SplitToList(*cells[i]); });
}
const std::vector<int>& EventSurgeryData::TileDepth_1() const { return TileDepth(1); }
const std::vector<int>& EventSurgeryData::TileDepth_2() const { return TileDepth(2); }
const std::vector<int>& EventSurgeryData::TileDepth_3() const { return TileDepth(3); }
const std::vector<int>& EventSurgeryData::TileDepth_4() const { return TileDepth(4); }
const std::vector<int>& EventSurgeryData::TileDepth_5() const { return TileDepth(5); }

const std::vector<int>& EventSurgeryData::RewardBoxIndexList() const {
  return rewardBoxIndexList_.Get([this] { return Utilities::SplitToList(RewardBoxIndex); });
}
const std::vector<int>& EventSurgeryData::RewardBoxAmountList() const {
  return rewardBoxAmountList_.Get([this] { return Utilities::SplitToList(RewardBoxAmount); });
}
const std::vector<int>& EventSurgeryData::RewardBoxDepth_0() const {
  return rewardBoxDepth0_.Get([this] { return Utilities::SplitToList(RewardDepth_0); });
}
const std::vector<int>& EventSurgeryData::RewardBoxDepth_1() const {
  return rewardBoxDepth1_.Get([this] { return Utilities::SplitToList(RewardDepth_1); });
}

const Item& EventSurgeryRewardData::Reward_0() const {
  // Amount, index and grade are all int, so swapping them would still compile.
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, Grade_0); });
}

const Item& EventSurgeryMissionData::Reward_0() const {
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, Grade_0); });
}

bool EventSurgerySeasonData::IsActiveSeason(DateTime now) const {
  if (Status == 0) return false;
  // A default DateTime counts as unset, and one unset date is enough to drop both limits.
  if (StartDate == DateTime{} || EndDate == DateTime{}) return true;
  return StartDate < now && now <= EndDate;
}

}  // namespace pellido
