// The perks of a run and the two level ladders: the run's perk levels and the account levels with their rewards.
#include <fmt/format.h>

#include <cmath>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Active perks (101xxx) are weapons; the first four belong to a weapon item, the rest join any run. Passive perks
// (102xxx) raise a stat each level, and each is the set partner of one weapon, whose special form it unlocks. Bonus
// perks (103xxx) are the fallback when nothing else can be offered.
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
// The wave and the absorption have no special form, so they stop at level 5.
constexpr int kPlainMaxLevel = 5;
const Perk kPerks[] = {
    {101001, "Active", 1, 100, 6, true, "AddWeapon", "Bullet", 0, 0},
    {101002, "Active", 2, 100, 6, true, "AddWeapon", "Stethoscope", 0, 0},
    {101003, "Active", 3, 100, 6, true, "AddWeapon", "Syringe", 0, 0},
    {101004, "Active", 4, 100, 6, true, "AddWeapon", "MedicalScissor", 0, 0},
    {101005, "Active", 5, 60, kPlainMaxLevel, false, "AddWeapon", "Wave", 0, 0},
    {101006, "Active", 6, 60, 6, false, "AddWeapon", "MiniCell", 0, 2},
    {101007, "Active", 7, 50, 6, false, "AddWeapon", "Ring", 0, 3},
    {101008, "Active", 8, 50, 6, false, "AddWeapon", "Laser", 0, 4},
    {101009, "Active", 9, 60, 6, false, "AddWeapon", "Instant", 0, 1},
    {101010, "Active", 10, 55, 6, false, "AddWeapon", "Once", 0, 2},
    {101011, "Active", 11, 45, kPlainMaxLevel, false, "AddWeapon", "Absorption", 0, 5},
    {101012, "Active", 12, 50, 6, false, "AddWeapon", "Medicine", 0, 3},
    {102001, "Passive", 1, 80, 5, false, "IncreaseStatusPercentage", "BulletPower", 10, 0},
    {102002, "Passive", 3, 80, 5, false, "IncreaseStatusPercentage", "MoveSpeed", 5, 0},
    {102003, "Passive", 2, 80, 5, false, "IncreaseStatusPercentage", "Hp", 10, 0},
    {102004, "Passive", 4, 70, 5, false, "IncreaseStatusStatic", "CriticalPercentage", 4, 0},
    {102005, "Passive", 5, 70, 5, false, "IncreaseStatusPercentage", "AbilityTimerRate", -6, 1},
    {102006, "Passive", 6, 70, 5, false, "IncreaseStatusPercentage", "BulletSizeRate", 8, 1},
    {102007, "Passive", 7, 70, 5, false, "IncreaseStatusPercentage", "BulletSpeedRate", 8, 1},
    {102008, "Passive", 8, 65, 5, false, "IncreaseStatusPercentage", "AttackDuration", 6, 2},
    {102009, "Passive", 9, 70, 5, false, "IncreaseStatusStatic", "CriticalPower", 10, 1},
    {102010, "Passive", 10, 65, 5, false, "IncreaseStatusStatic", "BossDamageRate", 8, 2},
    {102011, "Passive", 11, 60, 5, false, "IncreaseStatusStatic", "Dodge", 3, 3},
    {102012, "Passive", 12, 60, 5, false, "IncreaseStatusStatic", "HealItemEffectPercentage", 10, 2},
};
// The special level sits above the last ordinary one and needs a set partner.
constexpr int kSpecialLevel = 6;

// One weapon's ladder: a column per level, the last the special form. Each level holds the weapon's whole values,
// not a gain on the one before. A weapon fires every `period` seconds; `duration` is how long what it leaves on the
// field lasts. What the three parameters mean is the weapon's and its shot's own.
struct WeaponLadder {
  int index;
  double period[kSpecialLevel], duration[kSpecialLevel], multiply[kSpecialLevel], size[kSpecialLevel];
  int count[kSpecialLevel];
  double speed[kSpecialLevel], param01[kSpecialLevel], param02[kSpecialLevel], param03[kSpecialLevel];
  double dotMultiply[kSpecialLevel], dotTimeTerm[kSpecialLevel];
};
// Every weapon deals about the same damage a second at the same level, in its own way: the slow ones hit harder or
// more at once, and the ones that only slow, push or shield deal a little less.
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
    // Syringes: strikes dropped anywhere in view; each is a square P0 wide that stabs up to P1 germs after P2
    // needles have fallen. Slow but sure, and far from the character.
    {101003,
     {1.6, 1.55, 1.5, 1.45, 1.4, 1.3},
     {1, 1, 1, 1, 1, 1},
     {2.2, 2.4, 2.6, 2.8, 3, 3.6},
     {1, 1, 1, 1, 1, 1},
     {3, 4, 4, 5, 5, 7},
     {0, 0, 0, 0, 0, 0},
     {3.4, 3.6, 3.6, 3.8, 4, 4.6},
     {4, 5, 5, 6, 7, 12},
     {3, 3, 4, 4, 5, 7}},
    // Scissors: thrown blades that cut through a whole line of germs. The special form adds the screen-crossing cut
    // every P0 seconds, at P1 units a second and P2 times the size.
    {101004,
     {1.4, 1.35, 1.3, 1.25, 1.2, 1.1},
     {1, 1, 1, 1, 1, 1},
     {1.1, 1.2, 1.3, 1.45, 1.6, 1.8},
     {1, 1, 1.05, 1.1, 1.15, 1.3},
     {1, 2, 2, 3, 3, 4},
     {9, 9, 9.5, 10, 10, 11},
     {0, 0, 0, 0, 0, 8},
     {0, 0, 0, 0, 0, 14},
     {0, 0, 0, 0, 0, 1.6}},
    // Waves: a ring of pulses out of the character that push germs away by P0. Crowd control more than damage.
    {101005,
     {2.2, 2.1, 2, 1.9, 1.8, 1.8},
     {1, 1, 1, 1, 1, 1},
     {1, 1.1, 1.2, 1.35, 1.5, 1.5},
     {1, 1, 1.05, 1.1, 1.15, 1.15},
     {8, 10, 12, 14, 16, 16},
     {7, 7, 7.5, 7.5, 8, 8},
     {2.5, 3, 3, 3.5, 4, 4},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    // Satellite cells: P0 cells circle the character, each budding n daughter cells where it is; a germ that walks
    // into a daughter is hurt and stunned for P0 seconds. In the special form the mother cell lays crossed bandages
    // under itself that hold every germ touching them still for as long, hurting none.
    {101006,
     {0.8, 0.75, 0.7, 0.65, 0.6, 1},
     {1, 1, 1, 1, 1, 3},
     {1.5, 1.6, 1.7, 1.8, 2, 0},
     {1, 1, 1.05, 1.1, 1.15, 1.4},
     {1, 2, 2, 2, 2, 3},
     {0, 0, 0, 0, 0, 0},
     {2, 2, 3, 4, 5, 5},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    // Rings: orbs on two counter-rotating circles (P0 inside, P1 outside) that last `duration` and are renewed at
    // every volley. Each level has another count, so every level rebuilds; the special orbs never fade.
    {101007,
     {2.6, 2.6, 2.5, 2.5, 2.4, 3},
     {2.4, 2.5, 2.6, 2.7, 2.8, 3},
     {1.1, 1.2, 1.3, 1.4, 1.5, 1.8},
     {1, 1, 1, 1.05, 1.1, 1.2},
     {3, 4, 5, 6, 7, 9},
     {15, 15, 16, 16, 17, 22},
     {2, 2, 2.1, 2.2, 2.3, 2.6},
     {3.2, 3.2, 3.3, 3.4, 3.5, 3.9}},
    // Lasers: beams P0 long that hang on the character for `duration`, hitting on entry and every quarter second.
    {101008,
     {2.6, 2.5, 2.4, 2.3, 2.2, 2},
     {1, 1.1, 1.2, 1.3, 1.4, 1.6},
     {1, 1.1, 1.2, 1.3, 1.4, 1.8},
     {1, 1, 1, 1.05, 1.1, 1.3},
     {1, 1, 2, 2, 3, 4},
     {0, 0, 0, 0, 0, 0},
     {5, 5.5, 6, 6.5, 7, 9},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0.35, 0.4, 0.45, 0.5, 0.55, 0.7},
     {0.25, 0.25, 0.25, 0.25, 0.25, 0.25}},
    // Arrows: one at each of n germs picked at random, piercing and glancing off the view's edges for `duration`.
    {101009,
     {1.6, 1.55, 1.5, 1.45, 1.4, 1.3},
     {1.2, 1.3, 1.4, 1.5, 1.6, 2},
     {0.9, 0.95, 1, 1.1, 1.2, 1.5},
     {1, 1, 1, 1.05, 1.1, 1.2},
     {1, 2, 2, 3, 4, 5},
     {12, 12, 12.5, 13, 13, 14},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    // Bombs: lobbed at the nearest germ and about; each bursts on the first germ or after a second, hurting up to
    // P0 germs round it.
    {101010,
     {2.2, 2.1, 2, 1.9, 1.8, 1.6},
     {1, 1, 1, 1, 1, 1},
     {1.6, 1.8, 2, 2.2, 2.4, 2.8},
     {1, 1, 1.05, 1.1, 1.15, 1.3},
     {1, 1, 2, 2, 2, 3},
     {5, 5, 5.5, 5.5, 6, 6},
     {2, 3, 3, 4, 4, 6},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    // Absorption: wipes out the hostile shots within P0, then answers with a ring of stents that push by as much.
    {101011,
     {2.6, 2.5, 2.4, 2.3, 2.2, 2.2},
     {1, 1, 1, 1, 1, 1},
     {1.2, 1.35, 1.5, 1.65, 1.85, 1.85},
     {1, 1, 1, 1.05, 1.1, 1.1},
     {8, 10, 10, 12, 14, 14},
     {8, 8, 8.5, 8.5, 9, 9},
     {2.5, 2.8, 3.1, 3.4, 3.8, 3.8},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0}},
    // Medicine: an aura `size` wide that hurts what enters it and every tick, and slows it by the share P0.
    {101012,
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0.8, 0.9, 1, 1.1, 1.2, 1.5},
     {2, 2.1, 2.2, 2.3, 2.4, 2.7},
     {1, 1, 1, 1, 1, 1},
     {0, 0, 0, 0, 0, 0},
     {-0.15, -0.18, -0.21, -0.24, -0.27, -0.35},
     {0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0},
     {0.8, 0.9, 1, 1.1, 1.2, 1.5},
     {0.5, 0.5, 0.45, 0.45, 0.4, 0.35}},
};

// The one weapon kind that keeps what it makes from the moment it is set, and so has no trigger: a timer would
// build it again, with its sound, every period.
constexpr std::string_view kUntimedWeapon = "Medicine";
// Repeated hits need a tick even where a weapon has none.
constexpr double kDefaultDotTimeTerm = 0.5;

const WeaponLadder& LadderOf(int index) {
  for (const WeaponLadder& ladder : kWeaponLadders) {
    if (ladder.index == index) return ladder;
  }
  throw std::runtime_error(fmt::format("weapon perk {} has no ladder", index));
}

Json WeaponLevel(const Perk& perk, int level) {
  const WeaponLadder& ladder = LadderOf(perk.index);
  const auto i = static_cast<size_t>(level - 1);
  return Json{{"ConditionParam", ladder.period[i]},
              {"AttackMultiply", ladder.multiply[i]},
              {"AttackDuration", ladder.duration[i]},
              {"AttackSize", ladder.size[i]},
              {"BulletCount", ladder.count[i]},
              {"BulletSpeed", ladder.speed[i]},
              {"DotMultiply", ladder.dotMultiply[i]},
              {"DotTimeTerm", ladder.dotTimeTerm[i] > 0 ? ladder.dotTimeTerm[i] : kDefaultDotTimeTerm},
              {"Param01", ladder.param01[i]},
              {"Param02", ladder.param02[i]},
              {"Param03", ladder.param03[i]}};
}

bool HasSpecial(const Perk& perk) {
  return std::string_view(perk.ability) == "AddWeapon" && perk.maxLevel == kSpecialLevel;
}

Json InfoRow(const Perk& perk, int level) {
  const bool special = HasSpecial(perk) && level == kSpecialLevel;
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
  const bool timed = weapon && perk.param != kUntimedWeapon;
  // Without a trigger a perk takes effect once, as it is taken. (A StartAbility trigger waits for the ability whose
  // index is its parameter to start, and none has index 0.)
  row["ConditionType"] = timed ? "CheckTimer" : "None";
  row["ConditionParam"] = 0;
  row["ResetType"] = timed ? "AlwaysReady" : "None";
  row["ResetParam"] = 0;
  if (weapon) {
    row.update(WeaponLevel(perk, level));
    if (!timed) row["ConditionParam"] = 0;
  } else {
    row.update(NoAttack());
    row.update(Json{{"Param01", perk.perLevel * level}, {"Param02", 0}, {"Param03", 0}});
  }
  return row;
}

// Each in a set of its own: no weapon's partner.
struct Bonus {
  int index;
  int set;
  const char* ability;
  const char* param;
  double amount;
};
const Bonus kBonuses[] = {{103001, 13, "HealPackPercentage", "", 20}, {103002, 14, "AddItem", "Gold", 50}};

}  // namespace

void AddPerkTables(Tables& tables) {
  Json conditions = Json::array(), infos = Json::array();
  for (const Perk& perk : kPerks) {
    conditions.push_back({{"Index", perk.index},
                          {"Status", 1},
                          {"Type", perk.type},
                          {"Percentage", perk.weight},
                          {"Set", perk.set},
                          {"MaxLevel", perk.maxLevel},
                          {"Special", HasSpecial(perk) ? 1 : 0},
                          {"SpecialLevel", HasSpecial(perk) ? kSpecialLevel : 0},
                          {"Equipment", perk.tiedToWeapon ? 1 : 0},
                          {"Floor", perk.floor}});
    for (int level = 1; level <= perk.maxLevel; ++level) infos.push_back(InfoRow(perk, level));
  }
  for (const Bonus& bonus : kBonuses) {
    conditions.push_back({{"Index", bonus.index},
                          {"Status", 1},
                          {"Type", "Bonus"},
                          {"Percentage", 50},
                          {"Set", bonus.set},
                          {"MaxLevel", 0},
                          {"Special", 0},
                          {"SpecialLevel", 0},
                          {"Equipment", 0},
                          {"Floor", 0}});
    const std::string key = std::to_string(bonus.index);
    Json info{{"Index", bonus.index},
              {"Status", 1},
              {"Type", "Bonus"},
              {"Level", 0},
              {"Special", 0},
              {"LocalKeyTitle", "Perk_" + key},
              {"LocalKeyExp", "Perk_" + key + "_Exp"},
              {"AbilityType", bonus.ability},
              {"AbilityParam", bonus.param},
              {"AbilityDuration", 0},
              {"ConditionType", "None"},
              {"ConditionParam", 0},
              {"ResetType", "None"},
              {"ResetParam", 0}};
    info.update(NoAttack());
    info.update(Json{{"Param01", bonus.amount}, {"Param02", 0}, {"Param03", 0}});
    infos.push_back(std::move(info));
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
