// The event board: stages of each season, the hidden enemies, the reward pools and the event missions.
#include <utility>
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Two seasons of twelve stages, two to a day on the stage map; each stage is one level harder than the last.
constexpr int kSeasons = 2, kStagesPerSeason = 12, kStagesPerDay = 2;

// Germ kind k is enemy k * 1000 + 1; the game's picture sets give their shapes inside these rectangles.
struct Enemy {
  int index, width, height;
};
const Enemy kEnemies[] = {{1001, 1, 1}, {2001, 1, 2}, {3001, 2, 1}, {4001, 2, 2},
                          {5001, 2, 3}, {6001, 3, 2}, {7001, 3, 3}};

// How a stage of a given level is built: board size, the layers' counts, the germs with what each pays, the moves.
struct StageShape {
  int size;
  const char* depths[5];
  const char* hidden;
  const char* amounts;
  const char* deepOnly;  // germs that may also lie one layer down
  int movement;
};
const StageShape kShapes[kStagesPerSeason] = {
    {5, {"14#16", "5#6", "0", "0", "0"}, "1001#2001#3001", "1#1#1", "2001", 10},
    {5, {"16#18", "6#8", "2#3", "0", "0"}, "1001#2001#4001", "1#1#2", "1001#2001", 12},
    {5, {"18#20", "8#10", "3#4", "1#2", "0"}, "3001#4001#2001#1001", "1#2#1#1", "3001#1001", 14},
    {6, {"24#26", "10#12", "4#5", "0#2", "0"}, "4001#5001#1001#3001", "2#2#1#1", "1001#3001", 16},
    {6, {"26#28", "12#14", "5#6", "2#3", "0"}, "5001#4001#2001#1001", "2#2#1#1", "4001#2001", 18},
    {6, {"26#30", "14#16", "6#8", "2#4", "0#1"}, "6001#4001#3001#2001", "3#2#1#1", "3001#2001", 20},
    {6, {"28#30", "14#16", "8#9", "3#4", "1#2"}, "6001#5001#4001#1001", "3#2#2#1", "4001#1001", 26},
    {7, {"34#36", "16#18", "8#10", "3#4", "1#2"}, "7001#4001#3001#2001#1001", "3#2#1#1#1", "3001#2001#1001", 24},
    {7, {"36#38", "18#20", "9#11", "4#5", "2#3"}, "7001#5001#4001#2001#1001", "3#2#2#1#1", "4001#2001", 28},
    {7, {"38#40", "20#22", "10#12", "5#6", "2#3"}, "7001#6001#4001#3001#1001", "3#3#2#1#1", "4001#3001#1001", 32},
    {7, {"40#42", "22#24", "11#13", "6#7", "3#4"}, "7001#6001#5001#4001#2001", "4#3#2#2#1", "4001#2001", 44},
    {7,
     {"42#44", "24#26", "12#14", "6#8", "3#5"},
     "7001#6001#5001#4001#3001#1001",
     "4#3#3#2#1#1",
     "4001#3001#1001",
     46},
};

Json Stage(int season, int n) {
  const StageShape& shape = kShapes[n - 1];
  const std::string everyGerm = "1001#2001#3001#4001#5001#6001#7001";
  return Json{{"Index", season * 1000 + n},
              {"Status", 1},
              {"UnlockDate", ""},
              {"UnlockDay", (n - 1) / kStagesPerDay},
              {"Level", n},
              {"IconType", (n - 1) % 3},
              {"Movement", shape.movement},
              {"AdsMovement", 5},
              {"Depth_1", shape.depths[0]},
              {"Depth_2", shape.depths[1]},
              {"Depth_3", shape.depths[2]},
              {"Depth_4", shape.depths[3]},
              {"Depth_5", shape.depths[4]},
              {"Depth_Width", shape.size},
              {"Depth_Height", shape.size},
              {"RewardBoxIndex", shape.hidden},
              {"RewardBoxAmount", shape.amounts},
              {"RewardDepth_0", everyGerm},
              {"RewardDepth_1", shape.deepOnly}};
}

// One stage's pool; its limits cover more draws than the stage's germs can pay.
struct PoolEntry {
  const char* type;
  int amount, index;
  double percentage;
  int limit;
};
const PoolEntry kPool[] = {{"Gold", 800, 0, 40, 6},
                           {"Gem", 15, 0, 20, 4},
                           {"EventUseItem", 3, 0, 25, 4},
                           {"EventUseItem", 2, 1, 15, 3},
                           {"EventUseItem", 1, 2, 8, 2},
                           {"ScrollRandomPart", 2, 0, 10, 2},
                           {"NormalEquipmentTicket", 1, 0, 3, 1}};

struct EventMission {
  int kind, condition;
  int tool, tools;
};
// Kind 8 names an equipment item and kind 9 a skin as its condition.
const EventMission kEventMissions[] = {{1, 2, 0, 3}, {2, 20, 0, 3}, {3, 300, 0, 5},   {4, 1, 0, 2},   {5, 2, 1, 2},
                                       {6, 3, 1, 2}, {7, 3, 1, 1},  {8, 10201, 2, 1}, {9, 1001, 0, 3}};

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
                 {"UnlockDay", (n - 1) / kStagesPerDay},
                 {"Level", n},
                 {"Limit", entry.limit},
                 {"Percentage", entry.percentage}};
        // Gold grows with the stage; the rest stays the same.
        const bool gold = std::string(entry.type) == "Gold";
        SetReward(row, 0, entry.type, gold ? entry.amount + 200 * (n - 1) : entry.amount, entry.index);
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
  // The help pages show one finished and one unfinished mission of no season; being no season's, they pay nothing.
  for (const auto& [index, condition] : {std::pair{302001, 20}, std::pair{303001, 300}}) {
    Json row{{"Index", index}, {"Status", 1}, {"Season", 0}, {"Condition", condition}};
    SetReward(row, 0, "EventUseItem", 3, 0);
    missions.push_back(row);
  }
  for (const Enemy& enemy : kEnemies) {
    enemies.push_back(
        {{"Index", enemy.index}, {"Status", 1}, {"Virus", 1}, {"Width", enemy.width}, {"Height", enemy.height}});
  }
  tables["Event_Surgery"] = stages;
  tables["Event_Surgery_Enemy"] = enemies;
  tables["Event_Surgery_Reward"] = rewards;
  tables["Event_Surgery_Mission"] = missions;
}

}  // namespace pellido::tablegen
