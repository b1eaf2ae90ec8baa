// The rows of the floor tables: one per wave, the drops of its enemies, items that appear by themselves, which floors
// tell a story, one row per floor for the select screen, and the reward chests.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "foundation/data/cached.h"
#include "foundation/save/item.h"

namespace pellido {

using engine::DateTime;

enum class eFloorType { Basic = 0, MidBoss = 1, MidOver = 2, FinalBoss = 3 };
BOOST_DESCRIBE_ENUM(eFloorType, Basic, MidBoss, MidOver, FinalBoss)

enum class eDropItem {
  None = 0,
  GetItem = 1,
  PerformanceExp_Small = 2,
  PerformanceExp_Medium = 3,
  PerformanceExp_Large = 4,
  PerformanceToken = 5,
  HealPack = 6,
  Invincible = 7,
  Magnet = 8,
  Bomb = 9,
};
BOOST_DESCRIBE_ENUM(eDropItem, None, GetItem, PerformanceExp_Small, PerformanceExp_Medium, PerformanceExp_Large,
                    PerformanceToken, HealPack, Invincible, Magnet, Bomb)

enum class eScenarioType { Prologue = 0, BeforeFloor = 1, AfterFloor = 2 };
BOOST_DESCRIBE_ENUM(eScenarioType, Prologue, BeforeFloor, AfterFloor)

// One enemy that a wave may spawn, gathered from the wave row's parallel lists.
struct FloorEnemyData {
  int Index = 0;
  float Hp = 0;
  float Power = 0;
  float MoveSpeed = 0;
  int Movement = 0;
  float Weight = 0;
  int Divide = 0;
  int Skill = 0;

  FloorEnemyData(int index, float hp, float power, float moveSpeed, int movement, float weight, int divide, int skill)
      : Index(index),
        Hp(hp),
        Power(power),
        MoveSpeed(moveSpeed),
        Movement(movement),
        Weight(weight),
        Divide(divide),
        Skill(skill) {}
};

struct FloorData {
  int Index = 0;  // Floor * 1000 + Wave
  int Status = 0;
  int Floor = 0;
  int Wave = 0;
  int Timer = 0;  // the wave clock's second at which this wave begins
  eFloorType Type = eFloorType::Basic;
  float Zoom = 0;
  int Exp = 0;
  int EnemySpawnMinTime = 0, EnemySpawnMaxTime = 0;
  int EnemySpawnMinCount = 0, EnemySpawnMaxCount = 0;
  int EnemySpawnMinGroup = 0, EnemySpawnMaxGroup = 0;
  std::string EnemyDex, EnemyMoveSpeed, EnemyMovement, EnemyWeight, EnemyDexPercentage;
  float EnemyHp = 0;
  float EnemyPower = 0;
  int EnemyDivide = 0;  // 0 never splits, 1 splits one spawn in two, 2 always
  std::string BossDex, BossMoveSpeed, BossMovement, BossWeight, BossDexPercentage;
  float BossHp = 0;
  float BossPower = 0;
  int BossSkill = 0;

  int GetKey() const { return Index; }

  // Positions whose four pieces are not all numbers are left out, so the weights after them shift.
  const std::vector<FloorEnemyData>& EnemyList() const;
  const std::vector<int>& EnemyPercentageList() const;
  // The boss lists are complete by contract; the content check holds them to it.
  const std::vector<FloorEnemyData>& BossList() const;
  const std::vector<int>& BossPercentageList() const;

 private:
  Cached<std::vector<FloorEnemyData>> enemyList_, bossList_;
  Cached<std::vector<int>> enemyPercentageList_, bossPercentageList_;
};
BOOST_DESCRIBE_STRUCT(FloorData, (),
                      (Index, Status, Floor, Wave, Timer, Type, Zoom, Exp, EnemySpawnMinTime, EnemySpawnMaxTime,
                       EnemySpawnMinCount, EnemySpawnMaxCount, EnemySpawnMinGroup, EnemySpawnMaxGroup, EnemyDex,
                       EnemyMoveSpeed, EnemyMovement, EnemyWeight, EnemyDexPercentage, EnemyHp, EnemyPower, EnemyDivide,
                       BossDex, BossMoveSpeed, BossMovement, BossWeight, BossDexPercentage, BossHp, BossPower,
                       BossSkill))

// What one enemy of one wave may leave behind; each row is rolled by itself.
struct FloorDropItemData {
  int Index = 0;
  int Status = 0;
  int Floor = 0, Wave = 0, EnemyIndex = 0;
  eDropItem DropType = eDropItem::None;
  float DropParam = 0;
  eItem ItemType = eItem::None;
  int ItemMinAmount = 0, ItemMaxAmount = 0;
  int ItemIndex = 0, ItemGrade = 0;
  int Percentage = 0;  // chance in percent

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(FloorDropItemData, (),
                      (Index, Status, Floor, Wave, EnemyIndex, DropType, DropParam, ItemType, ItemMinAmount,
                       ItemMaxAmount, ItemIndex, ItemGrade, Percentage))

// A pickup that appears on the arena by itself, at most Limit times a run.
struct FloorFieldItemData {
  int Index = 0;
  int Status = 0;
  int Floor = 0;
  int SpawnMinTime = 0, SpawnMaxTime = 0;
  eDropItem DropType = eDropItem::None;
  float DropParam = 0;
  eItem ItemType = eItem::None;
  int ItemMinAmount = 0, ItemMaxAmount = 0;
  int ItemIndex = 0, ItemGrade = 0;
  int Percentage = 0;
  int Limit = 0;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(FloorFieldItemData, (),
                      (Index, Status, Floor, SpawnMinTime, SpawnMaxTime, DropType, DropParam, ItemType, ItemMinAmount,
                       ItemMaxAmount, ItemIndex, ItemGrade, Percentage, Limit))

// A story scene of a floor; the key is the scene's index on the story stage.
struct FloorScenarioData {
  int Index = 0;
  int Status = 0;
  int Floor = 0;
  eScenarioType ScenarioType = eScenarioType::Prologue;

  int GetKey() const { return Index; }
};
BOOST_DESCRIBE_STRUCT(FloorScenarioData, (), (Index, Status, Floor, ScenarioType))

struct FloorInfoData {
  int Floor = 0;
  int Status = 0;
  DateTime UnlockDate;  // not set: open from the start
  int Background = 0;
  std::string LocalKey_Title, LocalKey_Exp, LocalKey_MidBoss, LocalKey_FinalBoss, LocalKey_Start, LocalKey_MidClear,
      LocalKey_FinalStart;
  int SpriteIndex = 0;

  int GetKey() const { return Floor; }
};
BOOST_DESCRIBE_STRUCT(FloorInfoData, (),
                      (Floor, Status, UnlockDate, Background, LocalKey_Title, LocalKey_Exp, LocalKey_MidBoss,
                       LocalKey_FinalBoss, LocalKey_Start, LocalKey_MidClear, LocalKey_FinalStart, SpriteIndex))

// A chest of the floor select screen, earned by reaching Floor and Wave.
struct FloorRewardData {
  int Index = 0;
  int Floor = 0, Wave = 0;
  bool IsBoss = false;
  eItem Type_0 = eItem::None;
  int Amount_0 = 0, Index_0 = 0;
  eItem Type_1 = eItem::None;
  int Amount_1 = 0, Index_1 = 0;

  int GetKey() const { return Index; }
  const Item& Reward_0() const;
  const Item& Reward_1() const;
  // The filled ones, in column order.
  const std::vector<Item>& Rewards() const;

 private:
  Cached<Item> reward0_, reward1_;
  Cached<std::vector<Item>> rewards_;
};
BOOST_DESCRIBE_STRUCT(FloorRewardData, (),
                      (Index, Floor, Wave, IsBoss, Type_0, Amount_0, Index_0, Type_1, Amount_1, Index_1))

}  // namespace pellido
