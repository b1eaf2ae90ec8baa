/*
 * Builds the reward items of attendance, mission and due-date rows from their numbered columns,
 * each through a Cached member. The Rewards lists are assembled from the single getters, so both
 * views of a row come from the same items.
 */
#include "foundation/data/meta_data.h"

namespace pellido {

const Item& AttendanceData::Reward_0() const {
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, Grade_0); });
}
const Item& AttendanceData::Reward_1() const {
  return reward1_.Get([this] { return Item(Type_1, Amount_1, Index_1, Grade_1); });
}
const Item& AttendanceData::Reward_2() const {
  return reward2_.Get([this] { return Item(Type_2, Amount_2, Index_2, Grade_2); });
}
const std::vector<Item>& AttendanceData::Rewards() const {
  // Asking for the list first also asks for all three items; they are passed in column order.
  return rewards_.Get([this] { return FilledRewards({&Reward_0(), &Reward_1(), &Reward_2()}); });
}

const Item& MissionData::Reward_0() const {
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, Grade_0); });
}

const Item& DueDateRewardData::Reward_0() const {
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, Grade_0); });
}
const Item& DueDateRewardData::Reward_1() const {
  return reward1_.Get([this] { return Item(Type_1, Amount_1, Index_1, Grade_1); });
}
const std::vector<Item>& DueDateRewardData::Rewards() const {
  // This row has two reward slots, not three; a new slot needs its own getter and a place in this
  // list.
  return rewards_.Get([this] { return FilledRewards({&Reward_0(), &Reward_1()}); });
}

}  // namespace pellido
