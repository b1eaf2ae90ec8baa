// The event board: stages of each season, the hidden enemies, the reward pools and the event missions.
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Two seasons of six stages; a stage opens a day after the one before and is one level harder.
constexpr int kSeasons = 2, kStagesPerSeason = 6;

struct Enemy {
  int width, height;
};
const Enemy kEnemies[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}};

Json Stage(int season, int n) {
  const int level = n;
  // Deeper layers and bigger enemies as the level rises.
  const std::string hidden = level <= 2 ? "1#2#3" : level <= 4 ? "2#3#4#1" : "4#5#6#2";
  const std::string amounts = level <= 2 ? "1#1#2" : level <= 4 ? "1#2#2#1" : "2#2#3#1";
  return Json{{"Index", season * 1000 + n},
              {"Status", 1},
              {"UnlockDate", ""},
              {"UnlockDay", n - 1},
              {"Level", level},
              {"IconType", (n - 1) % 3},
              {"Movement", 18 + 2 * level},
              {"AdsMovement", 5},
              {"Depth_1", "10#12#14"},
              {"Depth_2", "6#8"},
              {"Depth_3", level >= 2 ? "4#5" : "2#3"},
              {"Depth_4", level >= 3 ? "2#3" : "0#1"},
              {"Depth_5", level >= 5 ? "1#2" : "0"},
              {"Depth_Width", 7},
              {"Depth_Height", 7},
              {"RewardBoxIndex", hidden},
              {"RewardBoxAmount", amounts},
              {"RewardDepth_0", "1#2#3"},
              {"RewardDepth_1", level <= 2 ? "1#2#3" : "4#5#6"}};
}

struct PoolEntry {
  const char* type;
  int amount, index;
  double percentage;
  int limit;
};
const PoolEntry kPool[] = {{"Gold", 500, 0, 50, 5},
                           {"Gem", 10, 0, 25, 3},
                           {"EventUseItem", 2, 1, 15, 2},
                           {"EventUseItem", 1, 2, 7, 1},
                           {"NormalEquipmentTicket", 1, 0, 3, 1}};

struct EventMission {
  int kind, condition;
  int tool, tools;
};
// Kind 8 names an equipment item and kind 9 a skin as its condition.
const EventMission kEventMissions[] = {{1, 2, 0, 3}, {2, 20, 0, 3}, {3, 300, 0, 5},   {4, 1, 0, 2},   {5, 2, 1, 2},
                                       {6, 1, 1, 2}, {7, 3, 1, 1},  {8, 10201, 2, 1}, {9, 1001, 0, 3}};

}  // namespace

void AddEventTables(Tables& tables) {
  Json stages = Json::array(), enemies = Json::array(), rewards = Json::array(), missions = Json::array();
  for (int season = 1; season <= kSeasons; ++season) {
    for (int n = 1; n <= kStagesPerSeason; ++n) {
      stages.push_back(Stage(season, n));
      int slot = 1;
      for (const PoolEntry& entry : kPool) {
        Json row{{"Index", season * 10000 + n * 100 + slot++},
                 {"Status", 1},
                 {"Season", season},
                 {"UnlockDay", n - 1},
                 {"Level", n},
                 {"Limit", entry.limit},
                 {"Percentage", entry.percentage}};
        SetReward(row, 0, entry.type, entry.amount * (entry.index == 0 && std::string(entry.type) == "Gold" ? n : 1),
                  entry.index);
        rewards.push_back(row);
      }
    }
    int n = 1;
    for (const EventMission& mission : kEventMissions) {
      Json row{{"Index", 300000 + mission.kind * 1000 + season * 100 + n++},
               {"Status", 1},
               {"Season", season},
               {"Condition", mission.condition}};
      SetReward(row, 0, "EventUseItem", mission.tools, mission.tool);
      missions.push_back(row);
    }
  }
  int index = 1;
  for (const Enemy& enemy : kEnemies) {
    enemies.push_back(
        {{"Index", index++}, {"Status", 1}, {"Virus", 1}, {"Width", enemy.width}, {"Height", enemy.height}});
  }
  tables["Event_Surgery"] = stages;
  tables["Event_Surgery_Enemy"] = enemies;
  tables["Event_Surgery_Reward"] = rewards;
  tables["Event_Surgery_Mission"] = missions;
}

}  // namespace pellido::tablegen
