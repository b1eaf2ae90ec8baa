// The saved state of the seasonal board: the season and stage, the dug board with its hidden enemies, the tools and
// the advert counters, and the event missions. Dates are server time as "yyyy-MM-ddTHH:mm:ss"; an empty one is never.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "foundation/save/save_records.h"

namespace pellido {

BOOST_DEFINE_ENUM_CLASS(eEventMission, None, ShowAds, UseAp, KillEnemyCount, GameLogin, BuyEquipmentBox, ClearFloor,
                        UpgradeEquipment, GameStartWithEquipment, GameStartWithSkin, Max)

struct EventSurgeryMissionData;

// A pair of floats, saved as {"x":…,"y":…}.
struct SaveVector2 {
  float x = 0;
  float y = 0;

  BOOST_DESCRIBE_CLASS(SaveVector2, (), (x, y), (), ())
};

// One column of the board, indexed by row.
struct EventTileMapDepth {
  std::vector<int> HintLevel;  // 0 none, 1 or 2
  std::vector<int> Depth;      // the layer left on the cell, 0 when dug free

  EventTileMapDepth() = default;
  explicit EventTileMapDepth(int count) : HintLevel(count), Depth(count) {}

  BOOST_DESCRIBE_CLASS(EventTileMapDepth, (), (HintLevel, Depth), (), ())
};

// An enemy hidden on the board; it covers Position to Position + Size - 1.
struct EventEnemyPosition {
  int Index = 0;
  int Depth = 0;  // the layer it lies at, 0 or 1
  SaveVector2 Size;
  SaveVector2 Position;  // its first cell, with the smallest x and y
  bool IsColleted = false;

  EventEnemyPosition() = default;
  EventEnemyPosition(int index, int depth, float sizeX, float sizeY, float posX, float posY)
      : Index(index), Depth(depth), Size{sizeX, sizeY}, Position{posX, posY} {}
  void Collect() { IsColleted = true; }

  BOOST_DESCRIBE_CLASS(EventEnemyPosition, (), (Index, Depth, Size, Position, IsColleted), (), ())
};

// A reward row drawn on the current stage, and how often.
struct EventRewardBox {
  int Index = 0;
  int Count = 0;

  BOOST_DESCRIBE_CLASS(EventRewardBox, (), (Index, Count), (), ())
};

struct EventSaveData {
  bool IsActiveTutorial = false;  // the help pages were read to the end this season
  int CurrentEventSeason = 0;     // 0: none
  int CurrentEventStage = 0;
  int CurrentEventMovement = 0;  // digs used on the stage
  int MovementAdsCount = 0;
  std::string MovementAdsDateTime;
  int HintAdsCount = 0;
  std::string HintAdsDateTime;
  std::vector<EventTileMapDepth> SurgeryTileMap;  // one per column
  std::vector<EventEnemyPosition> SurgeryEnemy;
  std::vector<int> ItemAmount;  // tools by kind
  std::vector<int> ItemAdsCount;
  std::vector<std::string> ItemAdsDateTime;
  std::vector<EventRewardBox> CollectedRewardBox;

  bool IsActiveSeason() const;
  void ResetTileMap(int stage);
  void DailyResetData();
  void DailyAddItem();

  int GetItemAmount(int index);
  void AddItemAmount(int index, int amount);
  int GetItemAdsCount(int index);
  void AddItemAdsCount(int index, int amount);
  DateTime GetItemAdsDateTime(int index);
  void SetItemAdsDateTime(int index, DateTime time);
  DateTime GetMovementAdsDateTime();
  DateTime GetHintAdsDateTime();

  int GetYetCollectedEnemyCount() const;
  bool IsOverMovementCount() const;
  int GetCollectedRewardCount(int index) const;
  void AddCollectedRewardCount(int index, int count);

  BOOST_DESCRIBE_CLASS(EventSaveData, (),
                       (IsActiveTutorial, CurrentEventSeason, CurrentEventStage, CurrentEventMovement, MovementAdsCount,
                        MovementAdsDateTime, HintAdsCount, HintAdsDateTime, SurgeryTileMap, SurgeryEnemy, ItemAmount,
                        ItemAdsCount, ItemAdsDateTime, CollectedRewardBox),
                       (), ())
};

struct EventMissionSaveData {
  int Index = 0;
  eMissionType MissionType = eMissionType::None;
  int AchieveCondition = 0;
  int AchieveValue = 0;
  bool IsAchieve = false;

  EventMissionSaveData() = default;
  EventMissionSaveData(eMissionType type, const EventSurgeryMissionData& data);

  int GetIndexType() const { return Index / 1000 % 100; }
  int GetKey() const { return Index; }
  bool IsGo() const;

  BOOST_DESCRIBE_CLASS(EventMissionSaveData, (), (Index, MissionType, AchieveCondition, AchieveValue, IsAchieve), (),
                       ())
};

}  // namespace pellido
