// The rows of the event tables: the board stages, the hidden enemies, the reward pool, the event missions and the
// server-managed seasons.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/data/cached.h"
#include "foundation/save/item.h"

namespace pellido {

using engine::DateTime;

// One stage, season * 1000 + n.
struct EventSurgeryData {
  // The table key; stage 5 of season 2 is 2 * 1000 + 5 = 2005.
  int Index = 0;
  int Status = 0;
  DateTime UnlockDate;
  int UnlockDay = 0;  // counted from 0
  int Level = 0;
  int IconType = 0;
  int Movement = 0;
  int AdsMovement = 0;
  // Raw list text, one column per layer. It stays text in the row, and TileDepth splits a layer
  // when it is asked for.
  std::string Depth_1, Depth_2, Depth_3, Depth_4, Depth_5;
  int Depth_Width = 0, Depth_Height = 0;
  std::string RewardBoxIndex, RewardBoxAmount;
  std::string RewardDepth_0, RewardDepth_1;

  int GetKey() const { return Index; }
  const std::vector<int>& TileDepth_1() const;
  const std::vector<int>& TileDepth_2() const;
  const std::vector<int>& TileDepth_3() const;
  const std::vector<int>& TileDepth_4() const;
  const std::vector<int>& TileDepth_5() const;
  // Layer 1 to 5.
  const std::vector<int>& TileDepth(int layer) const;
  const std::vector<int>& RewardBoxIndexList() const;
  const std::vector<int>& RewardBoxAmountList() const;
  const std::vector<int>& RewardBoxDepth_0() const;
  const std::vector<int>& RewardBoxDepth_1() const;

 private:
  // One slot per derived list, with tileDepths_ indexed by layer - 1. The slots belong to values
  // computed from the columns above, so they are kept out of the description below.
  Cached<std::vector<int>> tileDepths_[5], rewardBoxIndexList_, rewardBoxAmountList_, rewardBoxDepth0_,
      rewardBoxDepth1_;
};
// Boost.Describe exposes just the members named here, so code that walks the row by description
// sees a new column only once it is added to this list as well as to the struct.
BOOST_DESCRIBE_STRUCT(EventSurgeryData, (),
                      (Index, Status, UnlockDate, UnlockDay, Level, IconType, Movement, AdsMovement, Depth_1, Depth_2,
                       Depth_3, Depth_4, Depth_5, Depth_Width, Depth_Height, RewardBoxIndex, RewardBoxAmount,
                       RewardDepth_0, RewardDepth_1))

struct EventSurgeryEnemyData {
  int Index = 0;
  int Status = 0;
  int Virus = 0;
  // Both default to 0, which makes GetCapacity 0 until the two are filled.
  int Width = 0, Height = 0;  // cells covered

  int GetKey() const { return Index; }
  // The area of the covered rectangle: Width 2 and Height 3 give 6 cells.
  int GetCapacity() const { return Width * Height; }
};
BOOST_DESCRIBE_STRUCT(EventSurgeryEnemyData, (), (Index, Status, Virus, Width, Height))

struct EventSurgeryRewardData {
  int Index = 0;
  int Status = 0;
  int Season = 0, UnlockDay = 0, Level = 0;
  int Limit = 0;  // draws per stage
  float Percentage = 0;
  // The four _0 columns together describe one reward; Reward_0 combines them into an Item.
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;

  int GetKey() const { return Index; }
  const Item& Reward_0() const;

 private:
  // Holds the Item that Reward_0 builds; it is derived from the columns, so it is not described as
  // one.
  Cached<Item> reward0_;
};
BOOST_DESCRIBE_STRUCT(EventSurgeryRewardData, (),
                      (Index, Status, Season, UnlockDay, Level, Limit, Percentage, Type_0, Amount_0, Index_0, Grade_0))

struct EventSurgeryMissionData {
  int Index = 0;  // its kind is (Index / 1000) % 100
  int Status = 0;
  int Season = 0;
  int Condition = 0;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;

  int GetKey() const { return Index; }
  // Integer division drops the last three digits and % 100 keeps the next two: 3012045 becomes
  // 3012, then 12. MissionData takes its kind from the same digits.
  int GetIndexType() const { return Index / 1000 % 100; }
  const Item& Reward_0() const;

 private:
  Cached<Item> reward0_;
};
BOOST_DESCRIBE_STRUCT(EventSurgeryMissionData, (),
                      (Index, Status, Season, Condition, Type_0, Amount_0, Index_0, Grade_0))

// A server-managed season.
struct EventSurgerySeasonData {
  int Index = 0;
  int Status = 0;
  std::string Comment;
  // A default value means unset, which IsActiveSeason reads as having no time limit.
  DateTime StartDate, EndDate;

  int GetKey() const { return Index; }
  // Off with Status 0; with both dates set, from just after StartDate to EndDate; with either unset, always.
  bool IsActiveSeason() const;
  // The form without arguments calls this one with ServerNow(), so the rule itself lives in one
  // place.
  bool IsActiveSeason(DateTime now) const;
};
BOOST_DESCRIBE_STRUCT(EventSurgerySeasonData, (), (Index, Status, Comment, StartDate, EndDate))

}  // namespace pellido
