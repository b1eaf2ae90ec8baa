// The rows of the shop tables: every product with its price, rewards, limit, sale window and timed-deal trigger,
// the two equipment boxes with their grade weights, and the items each box outcome can give.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/data/cached.h"
#include "foundation/data/equipment_data.h"
#include "foundation/save/item.h"

namespace pellido {

using engine::DateTime;

struct ShopData {
  static constexpr int kRewardCount = 8;

  int ProductId = 0;  // its digits carry the section: ProductId / 100000
  int Status = 0;
  std::string Comment;
  std::string LocalKeyTitle, LocalKeyTitle_0;
  std::string LocalKeyExp, LocalKeyExp_0, LocalKeyExp_1, LocalKeyExp_2;
  std::string ValuableKey;  // when set, "Shop/Valuable" shows it
  int ResetType = 0;
  int BuyLimit = 0;  // 0 has no limit
  std::string Condition;
  int EndTimer = 0;  // hours a timed deal stays open
  DateTime StartDate, EndDate;
  eItem PriceType = eItem::None;
  int PriceAmount = 0;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;
  eItem Type_1 = eItem::None;
  int Amount_1 = 0, Index_1 = 0, Grade_1 = 0;
  eItem Type_2 = eItem::None;
  int Amount_2 = 0, Index_2 = 0, Grade_2 = 0;
  eItem Type_3 = eItem::None;
  int Amount_3 = 0, Index_3 = 0, Grade_3 = 0;
  eItem Type_4 = eItem::None;
  int Amount_4 = 0, Index_4 = 0, Grade_4 = 0;
  eItem Type_5 = eItem::None;
  int Amount_5 = 0, Index_5 = 0, Grade_5 = 0;
  eItem Type_6 = eItem::None;
  int Amount_6 = 0, Index_6 = 0, Grade_6 = 0;
  eItem Type_7 = eItem::None;
  int Amount_7 = 0, Index_7 = 0, Grade_7 = 0;

  int GetKey() const { return ProductId; }
  const Item& Price() const;
  // Reward 0 to 7 as authored, filled or not.
  const Item& Reward(int slot) const;
  const Item& Reward_0() const { return Reward(0); }
  const Item& Reward_1() const { return Reward(1); }
  const Item& Reward_2() const { return Reward(2); }
  const Item& Reward_3() const { return Reward(3); }
  const Item& Reward_4() const { return Reward(4); }
  const Item& Reward_5() const { return Reward(5); }
  const Item& Reward_6() const { return Reward(6); }
  const Item& Reward_7() const { return Reward(7); }
  // The filled rewards, in column order.
  const std::vector<Item>& Rewards() const;
  const std::vector<int>& ConditionParams() const;

  // On sale while StartDate < now <= EndDate; with either date unset, always.
  bool IsSale() const;
  bool IsSale(DateTime now) const;
  // Sold out: a limited product bought BuyLimit times. Reads the saved purchase records.
  bool IsPurchased() const;
  bool IsPurchased(int buyCount) const { return BuyLimit != 0 && buyCount >= BuyLimit; }

 private:
  Cached<Item> price_;
  Cached<std::array<Item, kRewardCount>> rewardSlots_;
  Cached<std::vector<Item>> rewards_;
  Cached<std::vector<int>> conditionParams_;
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
                      (ProductId, Status, Comment, LocalKeyTitle, LocalKeyTitle_0, LocalKeyExp, LocalKeyExp_0,
                       LocalKeyExp_1, LocalKeyExp_2, ValuableKey, ResetType, BuyLimit, Condition, EndTimer, StartDate,
                       EndDate, PriceType, PriceAmount, Type_0, Amount_0, Index_0, Grade_0, Type_1, Amount_1, Index_1,
                       Grade_1, Type_2, Amount_2, Index_2, Grade_2, Type_3, Amount_3, Index_3, Grade_3, Type_4,
                       Amount_4, Index_4, Grade_4, Type_5, Amount_5, Index_5, Grade_5, Type_6, Amount_6, Index_6,
                       Grade_6, Type_7, Amount_7, Index_7, Grade_7))

// Box 1 is the basic box and box 2 the special one. Weights of 0 or less remove their outcome.
struct ShopEquipmentBoxData {
  int Serial = 0;
  int Status = 0;
  int RaffleAd = 0;
  int RaffleAdCoolTime = 0;  // hours between two free draws for an advert
  int RafflePriceOne = 0;
  int RafflePriceTen = 0;
  float Normal_1 = 0, Normal_2 = 0, Normal_3 = 0, Normal_4 = 0;
  float Special_4 = 0;
  float Pity_Normal_4 = 0, Pity_Special_4 = 0;

  int GetKey() const { return Serial; }
};
BOOST_DESCRIBE_STRUCT(ShopEquipmentBoxData, (),
                      (Serial, Status, RaffleAd, RaffleAdCoolTime, RafflePriceOne, RafflePriceTen, Normal_1, Normal_2,
                       Normal_3, Normal_4, Special_4, Pity_Normal_4, Pity_Special_4))

// One item that a box outcome of its type and grade gives; the rows of one outcome are equally likely.
struct ShopEquipmentBoxRateData {
  int Index = 0;
  int Status = 0;
  int Serial = 0;
  eEquipmentType Equipment_Type = eEquipmentType::Normal;
  int Equipment_Index = 0;
  int Equipment_Grade = 0;
  int Equipment_Amount = 0;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(ShopEquipmentBoxRateData, (),
                      (Index, Status, Serial, Equipment_Type, Equipment_Index, Equipment_Grade, Equipment_Amount))

// One weighted outcome of a box draw.
struct ShopEquipmentBoxRate {
  eEquipmentType Type = eEquipmentType::Normal;
  int Grade = 0;
  float Percentage = 0;

  ShopEquipmentBoxRate() = default;
  ShopEquipmentBoxRate(eEquipmentType type, int grade, float percentage)
      : Type(type), Grade(grade), Percentage(percentage) {}
};

}  // namespace pellido
