// The perks of a run and the two level ladders: the run's perk levels and the account levels with their rewards.
#include <fmt/format.h>

#include <cmath>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Active perks (101xxx) are weapons; the first four belong to a weapon item, the rest join any run. Passive perks
// (102xxx) raise a stat each level. Bonus perks (103xxx) are the fallback when nothing else can be offered.
struct Perk {
  int index;
  const char* type;
  int set, weight, maxLevel;
  bool tiedToWeapon;
  const char* ability;
  const char* param;  // a weapon's kind text, or a stat's name
  double perLevel;    // a passive's gain a level
  int floor;          // offered from this floor on
};
const Perk kPerks[] = {
    {101001, "Active", 1, 100, 5, true, "AddWeapon", "Bullet", 0, 0},
    {101002, "Active", 2, 100, 5, true, "AddWeapon", "Stethoscope", 0, 0},
    {101003, "Active", 3, 100, 5, true, "AddWeapon", "Syringe", 0, 0},
    {101004, "Active", 4, 100, 5, true, "AddWeapon", "MedicalScissor", 0, 0},
    {101005, "Active", 5, 60, 5, false, "AddWeapon", "Wave", 0, 0},
    {101006, "Active", 6, 60, 5, false, "AddWeapon", "MiniCell", 0, 2},
    {101007, "Active", 6, 50, 5, false, "AddWeapon", "Ring", 0, 3},
    {102001, "Passive", 1, 80, 5, false, "IncreaseStatusPercentage", "BulletPower", 10, 0},
    {102002, "Passive", 3, 80, 5, false, "IncreaseStatusPercentage", "MoveSpeed", 5, 0},
    {102003, "Passive", 2, 80, 5, false, "IncreaseStatusPercentage", "Hp", 10, 0},
    {102004, "Passive", 4, 70, 5, false, "IncreaseStatusStatic", "CriticalPercentage", 4, 0},
    {102005, "Passive", 5, 70, 5, false, "IncreaseStatusPercentage", "AbilityTimerRate", -6, 1},
    {102006, "Passive", 6, 70, 5, false, "IncreaseStatusPercentage", "BulletSizeRate", 8, 1},
};
// The special level sits above the last ordinary one and needs a set partner.
constexpr int kSpecialLevel = 6;

// One weapon's ladder: a column per level, the last the special form. A weapon fires every `period` seconds;
// `duration` is how long one volley, or what it leaves on the field, lasts.
struct WeaponLadder {
  int index;
  double period[kSpecialLevel], duration[kSpecialLevel], multiply[kSpecialLevel], size[kSpecialLevel];
  int count[kSpecialLevel];
  double speed[kSpecialLevel], param01[kSpecialLevel], param02[kSpecialLevel];
};
const WeaponLadder kWeaponLadders[] = {
    // Pills: a fan that gains a pill a level, 12 degrees apart; the special form fires three fans of three a second.
    {101001,
     {1, 1, 0.95, 0.9, 0.85, 1.2},
     {0.2, 0.2, 0.2, 0.2, 0.2, 0.9},
     {1, 1.1, 1.2, 1.3, 1.45, 1.5},
     {1, 1, 1, 1.05, 1.1, 1.2},
     {1, 2, 3, 4, 5, 3},
     {11, 11, 11.5, 12, 12.5, 13},
     {12, 12, 12, 11, 10, 12},
     {0, 0, 0, 0, 0, 0}},
    // Stethoscopes: slow, wide shots that push germs back (P1) further each level.
    {101002,
     {1.5, 1.45, 1.4, 1.35, 1.3, 1.2},
     {0.2, 0.2, 0.2, 0.2, 0.2, 0.2},
     {1.2, 1.3, 1.45, 1.6, 1.75, 2.2},
     {1, 1, 1.05, 1.1, 1.15, 1.3},
     {1, 2, 2, 3, 3, 5},
     {8, 8, 8.5, 8.5, 9, 9.5},
     {22, 22, 20, 20, 18, 16},
     {4, 4.5, 5, 5.5, 6, 8}},
    // Rings: orbs on two counter-rotating circles (P0 inside, P1 outside) that last `duration` and are renewed at
    // every volley. Each level has another count, so every level rebuilds; the special orbs never fade.
    {101007,
     {3.2, 3.2, 3.1, 3, 2.9, 3},
     {2.4, 2.5, 2.6, 2.7, 2.8, 3},
     {0.8, 0.9, 1, 1.1, 1.2, 1.5},
     {1, 1, 1, 1.05, 1.1, 1.2},
     {2, 3, 4, 5, 6, 8},
     {15, 15, 16, 16, 17, 22},
     {1.25, 1.25, 1.3, 1.3, 1.35, 1.5},
     {2, 2, 2.05, 2.1, 2.15, 2.5}},
};

const WeaponLadder* LadderOf(int index) {
  for (const WeaponLadder& ladder : kWeaponLadders) {
    if (ladder.index == index) return &ladder;
  }
  return nullptr;
}

// Weapons without a ladder of their own: each level adds a shot and 10% damage and fires a little faster.
Json WeaponLevel(const Perk& perk, int level) {
  if (const WeaponLadder* ladder = LadderOf(perk.index)) {
    const int i = level - 1;
    return Json{{"ConditionParam", ladder->period[i]},
                {"AttackMultiply", ladder->multiply[i]},
                {"AttackDuration", ladder->duration[i]},
                {"AttackSize", ladder->size[i]},
                {"BulletCount", ladder->count[i]},
                {"BulletSpeed", ladder->speed[i]},
                {"DotMultiply", 0},
                {"DotTimeTerm", 0},
                {"Param01", ladder->param01[i]},
                {"Param02", ladder->param02[i]},
                {"Param03", 0}};
  }
  const bool special = level == kSpecialLevel;
  return Json{{"AttackMultiply", 1 + 0.1 * (level - 1) + (special ? 0.5 : 0)},
              {"AttackDuration", std::round((1.2 - 0.05 * (level - 1)) * 100) / 100},
              {"AttackSize", special ? 1.3 : 1},
              {"BulletCount", std::min(level, 5)},
              {"BulletSpeed", 10},
              {"DotMultiply", perk.index == 101003 ? 0.2 : 0},
              {"DotTimeTerm", perk.index == 101003 ? 0.5 : 0},
              {"Param01", 15},
              {"Param02", 0},
              {"Param03", 0}};
}

Json InfoRow(const Perk& perk, int level) {
  const bool special = level == kSpecialLevel;
  const std::string key = std::to_string(perk.index);
  Json row{{"Index", perk.index},
           {"Status", 1},
           {"Type", perk.type},
           {"Level", level},
           {"Special", special ? 1 : 0},
           {"LocalKeyTitle", "Perk_" + key},
           {"LocalKeyExp", "Perk_" + key + (special ? "_Special" : "_Exp")},
           {"AbilityType", perk.ability},
           {"AbilityParam", perk.param},
           {"AbilityDuration", 0}};
  const bool weapon = std::string(perk.ability) == "AddWeapon";
  row["ConditionType"] = weapon ? "CheckTimer" : "None";  // a passive holds from the moment it is chosen
  row["ConditionParam"] = 0;
  row["ResetType"] = weapon ? "AlwaysReady" : "None";
  row["ResetParam"] = 0;
  if (weapon) {
    row.update(WeaponLevel(perk, level));
  } else {
    row.update(Json{{"AttackMultiply", 0},
                    {"AttackDuration", 0},
                    {"AttackSize", 0},
                    {"BulletCount", 0},
                    {"BulletSpeed", 0},
                    {"DotMultiply", 0},
                    {"DotTimeTerm", 0},
                    {"Param01", perk.perLevel * level},
                    {"Param02", 0},
                    {"Param03", 0}});
  }
  return row;
}

struct Bonus {
  int index;
  const char* ability;
  const char* param;
  double amount;
};
const Bonus kBonuses[] = {{103001, "HealPackPercentage", "", 20}, {103002, "AddItem", "Gold", 50}};

}  // namespace

void AddPerkTables(Tables& tables) {
  Json conditions = Json::array(), infos = Json::array();
  for (const Perk& perk : kPerks) {
    const bool weapon = std::string(perk.ability) == "AddWeapon";
    conditions.push_back({{"Index", perk.index},
                          {"Status", 1},
                          {"Type", perk.type},
                          {"Percentage", perk.weight},
                          {"Set", perk.set},
                          {"MaxLevel", weapon ? kSpecialLevel : perk.maxLevel},
                          {"Special", weapon ? 1 : 0},
                          {"SpecialLevel", weapon ? kSpecialLevel : 0},
                          {"Equipment", perk.tiedToWeapon ? 1 : 0},
                          {"Floor", perk.floor}});
    for (int level = 1; level <= (weapon ? kSpecialLevel : perk.maxLevel); ++level)
      infos.push_back(InfoRow(perk, level));
  }
  for (const Bonus& bonus : kBonuses) {
    conditions.push_back({{"Index", bonus.index},
                          {"Status", 1},
                          {"Type", "Bonus"},
                          {"Percentage", 50},
                          {"Set", 0},
                          {"MaxLevel", 0},
                          {"Special", 0},
                          {"SpecialLevel", 0},
                          {"Equipment", 0},
                          {"Floor", 0}});
    const std::string key = std::to_string(bonus.index);
    infos.push_back({{"Index", bonus.index},
                     {"Status", 1},
                     {"Type", "Bonus"},
                     {"Level", 0},
                     {"Special", 0},
                     {"LocalKeyTitle", "Perk_" + key},
                     {"LocalKeyExp", "Perk_" + key + "_Exp"},
                     {"AbilityType", bonus.ability},
                     {"AbilityParam", bonus.param},
                     {"AbilityDuration", 0},
                     {"ConditionType", "StartAbility"},
                     {"ConditionParam", 0},
                     {"ResetType", "None"},
                     {"ResetParam", 0},
                     {"AttackMultiply", 0},
                     {"AttackDuration", 0},
                     {"AttackSize", 0},
                     {"BulletCount", 0},
                     {"BulletSpeed", 0},
                     {"DotMultiply", 0},
                     {"DotTimeTerm", 0},
                     {"Param01", bonus.amount},
                     {"Param02", 0},
                     {"Param03", 0}});
  }
  tables["Performance_Condition"] = conditions;
  tables["Performance_Info"] = infos;

  // Perk levels come quickly at first: 5 orbs, then a gentle climb.
  Json perkLevels = Json::array();
  for (int level = 1; level <= 40; ++level)
    perkLevels.push_back({{"Level", level}, {"Exp", Rounded(5 + 4 * std::pow(level - 1, 1.3))}});
  tables["Performance_Level"] = perkLevels;

  // Account levels: 100 experience for the first, then a curve that doubles by level 12. Leaving a level pays gold,
  // gems on even levels and a box ticket every fifth.
  Json levels = Json::array();
  for (int level = 1; level <= 40; ++level) {
    Json row{{"Level", level}, {"Exp", Rounded(100 + 30 * std::pow(level - 1, 1.4), 10)}};
    if (level % 5 == 0) {
      row.update(Json{{"Type", level % 10 == 0 ? "SpecialEquipmentTicket" : "NormalEquipmentTicket"}, {"Amount", 1}});
    } else if (level % 2 == 0) {
      row.update(Json{{"Type", "Gem"}, {"Amount", 20 + level}});
    } else {
      row.update(Json{{"Type", "Gold"}, {"Amount", Rounded(500 + 150 * level, 50)}});
    }
    row["Index"] = 0;
    levels.push_back(row);
  }
  tables["Level"] = levels;
}

}  // namespace pellido::tablegen
