#include "foundation/save/game_data_manager.h"

namespace pellido {

// The mission rows arrive with the table store; until then a fresh set is empty.
OrderedMap<eDailyMission, MissionSaveData> GameDataManager::GetDefaultDailyMissionData() const { return {}; }

OrderedMap<eAchievement, MissionSaveData> GameDataManager::GetDefaultAchievementData(
    OrderedMap<eAchievement, MissionSaveData> defaultData) const {
  return defaultData;
}

OrderedMap<int, EventMissionSaveData> GameDataManager::GetDefaultEventMissionData() const { return {}; }

}  // namespace pellido
