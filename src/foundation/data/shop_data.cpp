/*
 * Turns the flat columns of a shop row into items and lists, each built inside a Cached member's
 * Get. Rewards filters what Reward returns, so the slot array is the one place where columns
 * become rewards.
 */
#include "foundation/data/shop_data.h"

#include "foundation/data/utilities.h"

namespace pellido {

const Item& ShopData::Price() const {
  return price_.Get([this] { return Item(PriceType, PriceAmount, 0, 1); });
}

const Item& ShopData::Reward(int slot) const {
  const auto& slots = rewardSlots_.Get([this] {
    return std::array{Item(Type_0, Amount_0, Index_0, Grade_0), Item(Type_1, Amount_1, Index_1, Grade_1),
                      Item(Type_2, Amount_2, Index_2, Grade_2), Item(Type_3, Amount_3, Index_3, Grade_3),
                      Item(Type_4, Amount_4, Index_4, Grade_4), Item(Type_5, Amount_5, Index_5, Grade_5),
                      Item(Type_6, Amount_6, Index_6, Grade_6), Item(Type_7, Amount_7, Index_7, Grade_7)};
  });
  // The checked access throws std::out_of_range outside 0 to 7; a negative slot becomes a huge
  // index and is refused as well.
  return slots.at(static_cast<size_t>(slot));
}

const std::vector<Item>& ShopData::Rewards() const {
  return rewards_.Get([this] {
    return FilledRewards(
        {&Reward(0), &Reward(1), &Reward(2), &Reward(3), &Reward(4), &Reward(5), &Reward(6), &Reward(7)});
  });
}

const std::vector<int>& ShopData::ConditionParams() const {
  return conditionParams_.Get([this] { return Utilities::SplitToList(Condition); });
}

bool ShopData::IsSale(DateTime now) const {
  // Status 0 wins over the dates, including unset ones.
  if (Status == 0) return false;
  if (StartDate == DateTime{} || EndDate == DateTime{}) return true;
  return StartDate < now && now <= EndDate;
}

}  // namespace pellido
