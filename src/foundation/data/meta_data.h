// The rows of the lobby's long-term tables: growth steps, skins, attendance days, missions, forbidden nickname
// words and the server-managed due-date rewards.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "battle/units/ability_types.h"
#include "engine/time/date_time.h"
#include "foundation/data/cached.h"
#include "foundation/save/item.h"

namespace pellido {

using engine::DateTime;

struct GrowthData {
  int Index = 0;  // 200000 + place * 1000 + level; place 1 is the special line
  int Status = 0;
  std::string LocalKey, DescriptionLocalKey;  // whole keys
  std::string SpriteName;
  int RequireLevel = 0;
  eAbilityType AbilityType01 = eAbilityType::None;
  std::string AbilityParam01;
  float AbilityDuration = 0;
  float Ability01Param01 = 0, Ability01Param02 = 0, Ability01Param03 = 0;
  eConditionType ConditionType01 = eConditionType::None, ConditionType02 = eConditionType::None,
                 ConditionType03 = eConditionType::None;
  float ConditionParam01 = 0, ConditionParam02 = 0, ConditionParam03 = 0;
  eResetType ResetType = eResetType::None;
  float ResetParam = 0;
  eItem CostType = eItem::None;
  int CostAmount = 0;
  eItem ScrollType = eItem::None;
  int ScrollAmount = 0;

  int GetKey() const { return Index; }
  static bool IsSpecial(int index) { return index % 100000 >= 1000 && index % 100000 <= 1999; }
  bool IsSpecial() const { return IsSpecial(Index); }
};
BOOST_DESCRIBE_STRUCT(GrowthData, (),
                      (Index, Status, LocalKey, DescriptionLocalKey, SpriteName, RequireLevel, AbilityType01,
                       AbilityParam01, AbilityDuration, Ability01Param01, Ability01Param02, Ability01Param03,
                       ConditionType01, ConditionType02, ConditionType03, ConditionParam01, ConditionParam02,
                       ConditionParam03, ResetType, ResetParam, CostType, CostAmount, ScrollType, ScrollAmount))

struct SkinData {
  static constexpr int kDefaultSkin = 1001;  // every player owns it

  int Index = 0;
  int Status = 0;
  std::string LocalKey_Title, LocalKey_Exp;  // below "Item/"
  std::string LocalKey_Unlock;               // below "System/"
  std::string LocalKey_Ability;              // below "Ability/"
  std::string SpineSkinName, SpineAnimation;
  std::string BulletSkinName;
  eAbilityType AbilityType = eAbilityType::None;
  std::string AbilityParam;
  float Param = 0;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(SkinData, (),
                      (Index, Status, LocalKey_Title, LocalKey_Exp, LocalKey_Unlock, LocalKey_Ability, SpineSkinName,
                       SpineAnimation, BulletSkinName, AbilityType, AbilityParam, Param))

// One day of an attendance series: type 0 is the regular one, any other type a limited campaign.
struct AttendanceData {
  int Index = 0;
  int Status = 0;
  std::string OS;
  int Theme = 0;
  int Icon = 0;
  std::string LocalKeyTitle;
  DateTime StartDate, EndDate;
  int Type = 0;
  int Highlight = 0;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;
  eItem Type_1 = eItem::None;
  int Amount_1 = 0, Index_1 = 0, Grade_1 = 0;
  eItem Type_2 = eItem::None;
  int Amount_2 = 0, Index_2 = 0, Grade_2 = 0;

  int GetKey() const { return Index; }
  // The regular series always; a campaign from its StartDate to its EndDate, both included.
  bool IsActive() const;
  bool IsActive(DateTime now) const { return Type == 0 || (StartDate <= now && now <= EndDate); }
  bool IsHighlight() const { return Highlight == 1; }
  const Item& Reward_0() const;
  const Item& Reward_1() const;
  const Item& Reward_2() const;
  const std::vector<Item>& Rewards() const;

 private:
  Cached<Item> reward0_, reward1_, reward2_;
  Cached<std::vector<Item>> rewards_;
};
BOOST_DESCRIBE_STRUCT(AttendanceData, (),
                      (Index, Status, OS, Theme, Icon, LocalKeyTitle, StartDate, EndDate, Type, Highlight, Type_0,
                       Amount_0, Index_0, Grade_0, Type_1, Amount_1, Index_1, Grade_1, Type_2, Amount_2, Index_2,
                       Grade_2))

// A daily mission (Type 1) or one step of an achievement chain (Type 2).
struct MissionData {
  int Index = 0;  // its kind is (Index / 1000) % 100; the next step of a chain is Index + 1
  int Status = 0;
  int Type = 0;
  int StartFloor = 0, EndFloor = 0;  // a daily mission applies while the unlocked floor is in this range
  int Condition = 0;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;

  int GetKey() const { return Index; }
  static int GetIndexType(int index) { return index / 1000 % 100; }
  int GetIndexType() const { return GetIndexType(Index); }
  const Item& Reward_0() const;

 private:
  Cached<Item> reward0_;
};
BOOST_DESCRIBE_STRUCT(MissionData, (),
                      (Index, Status, Type, StartFloor, EndFloor, Condition, Type_0, Amount_0, Index_0, Grade_0))

// A word that a nickname may not contain.
struct ForbidData {
  int Index = 0;
  std::string Forbid;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(ForbidData, (), (Index, Forbid))

// A server-managed reward that the lobby pays once while StartDate <= now < EndDate.
struct DueDateRewardData {
  int Index = 0;
  std::string OS;
  DateTime StartDate, EndDate;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0, Grade_0 = 0;
  eItem Type_1 = eItem::None;
  int Amount_1 = 0, Index_1 = 0, Grade_1 = 0;

  int GetKey() const { return Index; }
  const Item& Reward_0() const;
  const Item& Reward_1() const;
  const std::vector<Item>& Rewards() const;

 private:
  Cached<Item> reward0_, reward1_;
  Cached<std::vector<Item>> rewards_;
};
BOOST_DESCRIBE_STRUCT(DueDateRewardData, (),
                      (Index, OS, StartDate, EndDate, Type_0, Amount_0, Index_0, Grade_0, Type_1, Amount_1, Index_1,
                       Grade_1))

}  // namespace pellido
