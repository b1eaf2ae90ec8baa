// The generator of the game tables. Every table is written here from a few named curves and lists, so a designer
// changes one number and regenerates rather than editing hundreds of rows:
//   build/release/pellido-tables assets/DataTables
// The output is checked in; a test fails when it differs from what this makes.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace pellido::tablegen {

using Json = nlohmann::ordered_json;
using Tables = std::map<std::string, Json>;

// Every table by name, rows in order.
Tables MakeTables();
// One row per line, so a change shows as a change of its rows.
std::string TableText(const Json& rows);

// The families, one source file each.
void AddConfigTables(Tables& tables);
void AddFloorTables(Tables& tables);
void AddPerkTables(Tables& tables);
void AddEquipmentTables(Tables& tables);
void AddShopTables(Tables& tables);
void AddMetaTables(Tables& tables);
void AddEventTables(Tables& tables);

// Shared numbers that several families must agree on.
// Floors 0 to kLastFloor are written; the game opens them up to kLastOpenFloor.
inline constexpr int kLastFloor = 60, kLastOpenFloor = 60;
inline constexpr int kHighestGrade = 12;
inline constexpr int kFirstEnemy = 10001, kEnemyKinds = 12;

// A whole number from a curve, rounded to a multiple of `step` so prices read cleanly.
int Rounded(double value, int step = 1);
// A {"Key", "Value"} pair of a configuration table.
Json Pair(const std::string& key, const Json& value);
// A reward in the four columns Type_n, Amount_n, Index_n and Grade_n.
void SetReward(Json& row, int slot, const std::string& type, int amount, int index = 0, int grade = 1);
// The attack columns of an ability that fires nothing of its own, all zero.
Json NoAttack();

}  // namespace pellido::tablegen
