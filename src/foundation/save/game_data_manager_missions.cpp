/*
 * Creates the daily missions, achievements and event missions from the tables, moves their
 * progress, and starts or ends the event season. Game code reports progress by kind through the
 * Add and Set methods, which pass over kinds that have no mission at present. DailyUpdateData
 * moves claimed achievements on and checks the season, keeping progress otherwise, while
 * DailyResetData replaces the daily and event missions with fresh ones. Event missions depend on
 * the current season, so the season has to be settled before they are built.
 */
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/save/save_links.h"

namespace pellido {
namespace {

constexpr int kDailyType = 1, kAchievementType = 2, kActive = 1, kFirstStep = 1;

const TableOf<MissionData>& Missions() { return DataManager::getInstance()._DicMissionData; }

// Where an achievement line starts from what the player already has.
int StartProgress(const GameDataManager& data, eAchievement kind) {
  int highest = 0;
  switch (kind) {
    case eAchievement::UpgradeEquipment:
      // The 1 in the comparison means that owning any piece starts the line at 1 or more; an empty
      // bag starts it at 0.
      for (const auto& [key, piece] : data._Equipment) highest = std::max({highest, piece.MainAbility, 1});
      return highest;
    case eAchievement::MergeEquipment:
      for (const auto& [key, piece] : data._Equipment) highest = std::max({highest, piece.Grade, 1});
      return highest;
    case eAchievement::PlayerLevel: return data._SaveData.Level;
    case eAchievement::GetSkin: return static_cast<int>(data._UnlockedSkins.size());
    default: return 0;
  }
}

}  // namespace

// The set is chosen by the floor unlocked at the time of the call, and a floor unlocked later
// changes nothing until the next call. Both ends of a row's floor range count.
OrderedMap<eDailyMission, MissionSaveData> GameDataManager::GetDefaultDailyMissionData() const {
  OrderedMap<eDailyMission, MissionSaveData> missions;
  const int floor = _SaveData.UnlockedFloor;
  for (const auto& [index, row] : Missions()) {
    if (row.Status != kActive || row.Type != kDailyType || floor < row.StartFloor || floor > row.EndFloor) continue;
    // Should two rows of one kind cover the floor, the first one in the table is the day's mission.
    missions.Add(static_cast<eDailyMission>(row.GetIndexType()),
                 MissionSaveData(eMissionType::DailyMission, row.Index, row.Condition, 0));
  }
  return missions;
}

// Works on its own copy and returns it, so the caller has to store the result. A missing line is
// added at its first step, a claimed one moves on by a single step, and one still in progress is
// left as it is.
OrderedMap<eAchievement, MissionSaveData> GameDataManager::GetDefaultAchievementData(
    OrderedMap<eAchievement, MissionSaveData> defaultData) const {
  const auto isStep = [](const MissionData& row, int kind) {
    return row.Status == kActive && row.Type == kAchievementType && row.GetIndexType() == kind;
  };
  for (int kind = 1; kind < static_cast<int>(eAchievement::Max); ++kind) {
    const auto achievement = static_cast<eAchievement>(kind);
    MissionSaveData* mission = defaultData.Find(achievement);
    if (!mission) {
      for (const auto& [index, row] : Missions()) {
        // The last two digits of the index are the step, so a line starts at a row such as 301 and
        // goes on to 302.
        if (!isStep(row, kind) || row.Index % 100 != kFirstStep) continue;
        defaultData.Add(achievement, MissionSaveData(eMissionType::Achievement, row.Index, row.Condition,
                                                     StartProgress(*this, achievement)));
        break;
      }
    } else if (mission->IsAchieve) {
      // Progress made during the last step counts for the next; a finished line stays claimed.
      const MissionData* next = Missions().Find(mission->Index + 1);
      // The following index may belong to another kind or to an inactive row, so it is checked
      // before the line moves on to it.
      if (next && isStep(*next, kind)) {
        // AchieveValue is left alone on purpose: with 14 reached on a step of 10, a next step of
        // 20 opens at 14 of 20.
        mission->Index = next->Index;
        mission->AchieveCondition = next->Condition;
        mission->IsAchieve = false;
      }
    }
  }
  return defaultData;
}

void GameDataManager::AddMissionValue(eDailyMission type, int value) {
  MissionSaveData* mission = _DailyMissions.Find(type);
  if (!mission) return;
  mission->AchieveValue += value;
  save_links::RefreshMissionBadges(eMissionType::DailyMission);
}

void GameDataManager::AddMissionValue(eAchievement type, int value) {
  MissionSaveData* mission = _Achievements.Find(type);
  if (!mission) return;
  mission->AchieveValue += value;
  save_links::RefreshMissionBadges(eMissionType::Achievement);
}

void GameDataManager::SetMissionValue(eDailyMission type, int value) {
  MissionSaveData* mission = _DailyMissions.Find(type);
  // Set only ever raises the progress: after 7, a report of 5 is dropped and the badges are not
  // refreshed.
  if (!mission || mission->AchieveValue >= value) return;
  mission->AchieveValue = value;
  save_links::RefreshMissionBadges(eMissionType::DailyMission);
}

void GameDataManager::SetMissionValue(eAchievement type, int value) {
  MissionSaveData* mission = _Achievements.Find(type);
  if (!mission || mission->AchieveValue >= value) return;
  mission->AchieveValue = value;
  save_links::RefreshMissionBadges(eMissionType::Achievement);
}

// Event missions are keyed by row index and not by kind, so several can share a kind and all of
// them advance together.
void GameDataManager::AddMissionValue(eEventMission type, int value) {
  for (auto& [index, mission] : _EventMissions) {
    if (mission.GetIndexType() != static_cast<int>(type)) continue;
    // The mission screen adds a login each time it opens; only the first of the day counts.
    if (type == eEventMission::GameLogin && mission.AchieveValue > 0) continue;
    mission.AchieveValue += value;
  }
}

void GameDataManager::SetMissionValue(eEventMission type, int value) {
  for (auto& [index, mission] : _EventMissions) {
    if (mission.GetIndexType() != static_cast<int>(type)) continue;
    switch (type) {
      case eEventMission::GameStartWithEquipment:
        // The condition here is an equipment index, not an amount, and the passed value is not
        // used. Wearing the piece copies the condition into the progress, which makes the two
        // equal and so marks the mission as met.
        if (mission.AchieveCondition != mission.AchieveValue && IsEquipmentSelect(mission.AchieveCondition))
          mission.AchieveValue = mission.AchieveCondition;
        break;
      case eEventMission::GameStartWithSkin:
        // The skin index must match exactly. Under the default rule, a skin with a higher number
        // would also meet the condition.
        if (mission.AchieveCondition == value && mission.AchieveCondition != mission.AchieveValue)
          mission.AchieveValue = value;
        break;
      default:
        if (mission.AchieveValue < value) mission.AchieveValue = value;
        break;
    }
  }
}

void GameDataManager::DailyUpdateData() {
  _Achievements = GetDefaultAchievementData(_Achievements);
  CheckEventSurgeryData();
}

// Achievements are not rebuilt, since their progress spans days; the login is added to the line
// already there. If that line is missing the login is not counted, and DailyUpdateData is what
// adds missing lines.
void GameDataManager::DailyResetData() {
  _DailyMissions = GetDefaultDailyMissionData();
  _EventSaveData.DailyResetData();
  _EventSaveData.DailyAddItem();
  _EventMissions = GetDefaultEventMissionData();
  AddMissionValue(eAchievement::GameLogin, 1);
}

OrderedMap<int, EventMissionSaveData> GameDataManager::GetDefaultEventMissionData() const {
  OrderedMap<int, EventMissionSaveData> missions;
  for (const auto& [index, row] : DataManager::getInstance()._DicEventSurgeryMissionData) {
    if (row.Status == kActive && row.Season == _EventSaveData.CurrentEventSeason)
      missions.Add(row.Index, EventMissionSaveData(eMissionType::EventMission, row));
  }
  return missions;
}

void GameDataManager::CheckEventSurgeryData() {
  const DateTime now = ServerNow();
  const EventSurgerySeasonData* current = nullptr;
  for (const auto& [index, season] : *DataManager::getInstance()._DicEventSurgerySeasonData) {
    // A season with an empty date never starts, whichever of its two dates is missing.
    const bool dated = season.StartDate != DateTime{} && season.EndDate != DateTime{};
    // Both dates are inclusive: the season runs from the exact start moment through the exact end
    // moment.
    if (season.Status != kActive || !dated || now < season.StartDate || season.EndDate < now) continue;
    // Without its first stage the season would have no board to start on: it stays off rather than break the game.
    if (!DataManager::getInstance()._DicEventSurgeryData.Contains(season.Index * 1000 + 1)) {
      Log::Error("Event season {} has no stage {} in the tables; it does not start", season.Index,
                 season.Index * 1000 + 1);
      continue;
    }
    current = &season;
    break;
  }
  if (!current) {
    // Only the season number is cleared; the board and the missions stay as they were. Should the
    // same season become active again, it no longer matches the stored number and starts from the
    // beginning.
    _EventSaveData.CurrentEventSeason = 0;
    return;
  }
  // The same season is still running, so its board and mission progress must not be reset.
  if (current->Index == _EventSaveData.CurrentEventSeason) return;
  const int firstStage = current->Index * 1000 + 1;
  _EventSaveData.IsActiveTutorial = false;
  // Must be set before the missions are built below, because GetDefaultEventMissionData picks its
  // rows by this number.
  _EventSaveData.CurrentEventSeason = current->Index;
  _EventSaveData.ResetTileMap(firstStage);
  save_links::ResetEventBoardView();
  _EventSaveData.DailyResetData();
  _EventMissions = GetDefaultEventMissionData();
  save_links::SendEvent(fmt::format("Event:Surgery:Start:{}", firstStage));
}

}  // namespace pellido
