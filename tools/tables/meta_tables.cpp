// The lobby's long-term systems: growth lines, skins, attendance days and missions.
#include <cmath>
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Growth line 1 is special: five strong steps paid with special skill-up scrolls alone. Lines 2 to 5 (attack, hit
// points, healing from pickups, defence) raise one stat a step, twenty steps each, for gold and normal skill-up
// scrolls; a step needs the account level of its number.
struct GrowthLine {
  const char* sprite;
  const char* stat;
  // Gain for one step; Growth() multiplies it by the step number, so step 20 of the attack line
  // holds 2 * 20 = 40 in all.
  double perStep;
  // Scales the whole gold price, its fixed 200 included, but not the scrolls.
  double priceFactor;
};
const GrowthLine kLines[] = {{"growth_attack", "BulletPower", 2, 1},
                             {"growth_health", "Hp", 10, 1},
                             {"growth_heal_item", "HealItemEffectPercentage", 5, 1.2},
                             {"growth_defence", "Defence", 1, 1.5}};
constexpr int kStepsPerLine = 20;
// Step 1 costs the bare 200 because the power term is 0 there. Step 2 at factor 1.5 costs 1.5 *
// (200 + 120) = 480.
int StepGold(int step, double factor) { return Rounded(factor * (200 + 120 * std::pow(step - 1, 1.3)), 10); }
// Integer division raises the price by one scroll every five steps: steps 1 to 5 cost 1, 6 to 10
// cost 2, and 16 to 20 cost 4.
int StepScrolls(int step) { return 1 + (step - 1) / 5; }

struct SpecialStep {
  const char* sprite;
  const char* ability;
  const char* param;
  // These land in Ability01Param01 and AbilityDuration; the adrenaline step, for one, has amount
  // 20 for a duration of 5.
  double amount, duration;
  // An empty condition or reset is written to the row as an empty string, so the column is still
  // there.
  const char* condition;
  double conditionParam;
  const char* reset;
  double resetParam;
};
// An entry's position is its step number. Growth() reads exactly five, so a sixth would be ignored
// and a missing one would be read past the end; change the loop along with the list.
const SpecialStep kSpecialSteps[] = {
    {"growth_second_wind", "HealPackPercentage", "", 30, 0, "UnderPlayerHpPercentage", 30, "ResetTimer", 60},
    {"growth_shield", "AddShield", "", 50, 0, "WaveEnter", 0, "AlwaysReady", 0},
    {"growth_adrenaline", "IncreaseStatusPercentage", "MoveSpeed", 20, 5, "HitPlayer", 0, "ResetTimer", 10},
    {"growth_boss_hunter", "IncreaseStatusPercentage", "BossDamageRate", 20, 0, "", 0, "", 0},
    {"growth_iron_will", "ApplyInvincible", "", 2, 2, "EndurePlayer", 0, "", 0},
};

// Holds the columns that both sorts of growth line share. Growth() then merges in the ability, the
// triggers and the costs, so a row is complete only after those updates.
Json GrowthRow(int index, const std::string& textKey, const char* sprite, int requireLevel) {
  return Json{{"Index", index},
              {"Status", 1},
              {"LocalKey", "Growth/" + textKey},
              {"DescriptionLocalKey", "Growth/" + textKey + "_Exp"},
              {"SpriteName", sprite},
              {"RequireLevel", requireLevel}};
}

// Changes the row in place. Only the first of the three condition slots is ever filled; the other
// two are written blank so that all growth rows have the same columns.
void SetTriggers(Json& row, const char* condition, double conditionParam, const char* reset, double resetParam) {
  row.update(Json{{"ConditionType01", condition},
                  {"ConditionType02", ""},
                  {"ConditionType03", ""},
                  {"ConditionParam01", conditionParam},
                  {"ConditionParam02", 0},
                  {"ConditionParam03", 0},
                  {"ResetType", reset},
                  {"ResetParam", resetParam}});
}

Json Growth() {
  Json rows = Json::array();
  for (int step = 1; step <= 5; ++step) {
    const SpecialStep& special = kSpecialSteps[step - 1];
    // The special steps need account levels 5, 10, 15, 20 and 25, unlike the ordinary lines, where
    // the level equals the step.
    Json row = GrowthRow(201000 + step, "Special_" + std::to_string(step), special.sprite, step * 5);
    row.update(Json{{"AbilityType01", special.ability},
                    {"AbilityParam01", special.param},
                    {"AbilityDuration", special.duration},
                    {"Ability01Param01", special.amount},
                    {"Ability01Param02", 0},
                    {"Ability01Param03", 0}});
    SetTriggers(row, special.condition, special.conditionParam, special.reset, special.resetParam);
    // Step n costs n special scrolls, 1 + 2 + 3 + 4 + 5 = 15 for the whole line, and the empty
    // cost type goes with a gold amount of 0.
    row.update(
        Json{{"CostType", ""}, {"CostAmount", 0}, {"ScrollType", "ScrollSpecialSkillUp"}, {"ScrollAmount", step}});
    rows.push_back(row);
  }
  for (int place = 2; place <= 5; ++place) {
    const GrowthLine& line = kLines[place - 2];
    for (int step = 1; step <= kStepsPerLine; ++step) {
      Json row = GrowthRow(200000 + place * 1000 + step, "Line_" + std::to_string(place), line.sprite, step);
      row.update(Json{{"AbilityType01", "IncreaseStatusStatic"},
                      {"AbilityParam01", line.stat},
                      {"AbilityDuration", 0},
                      {"Ability01Param01", line.perStep * step},  // a level replaces the one before
                      {"Ability01Param02", 0},
                      {"Ability01Param03", 0}});
      SetTriggers(row, "", 0, "", 0);
      row.update(Json{{"CostType", "Gold"},
                      {"CostAmount", StepGold(step, line.priceFactor)},
                      {"ScrollType", "ScrollNormalSkillUp"},
                      {"ScrollAmount", StepScrolls(step)}});
      rows.push_back(row);
    }
  }
  return rows;
}

struct Skin {
  int index;
  const char* animation;
  const char* ability;
  const char* param;
  double amount;
};
// Skin 1001 is the one every player owns. The nurse is sturdier, the cat quicker, the astronaut hits harder and
// the king lands more critical hits.
const Skin kSkins[] = {{1001, "Pellido_Idle_00", "", "", 0},
                       {1002, "Pellido_Skin_1002", "IncreaseStatusPercentage", "Hp", 10},
                       {1003, "Pellido_Skin_1003", "IncreaseStatusPercentage", "MoveSpeed", 5},
                       {1004, "Pellido_Skin_1004", "IncreaseStatusPercentage", "BulletPower", 5},
                       {1005, "Pellido_Skin_1005", "IncreaseStatusStatic", "CriticalPercentage", 5}};

Json Skins() {
  Json rows = Json::array();
  for (const Skin& skin : kSkins) {
    const std::string key = "Skin_" + std::to_string(skin.index);
    // The number appears as an integer in Index but as text in the two skin name columns.
    rows.push_back({{"Index", skin.index},
                    {"Status", 1},
                    {"LocalKey_Title", key},
                    {"LocalKey_Exp", key + "_Exp"},
                    {"LocalKey_Unlock", key + "_Unlock"},
                    {"LocalKey_Ability", key},
                    {"SpineSkinName", std::to_string(skin.index)},
                    {"SpineAnimation", skin.animation},
                    {"BulletSkinName", std::to_string(skin.index)},
                    {"AbilityType", skin.ability},
                    {"AbilityParam", skin.param},
                    {"Param", skin.amount}});
  }
  return rows;
}

// The type also serves as theme, icon and title number: 0 is the regular cycle, 1 the winter
// campaign. The regular cycle passes empty dates.
Json AttendanceRow(int index, int type, const char* start, const char* end, bool highlight) {
  const std::string title = "Attendance/Title_" + std::to_string(type);
  return Json{{"Index", index},     {"Status", 1},
              {"OS", "AOS"},        {"Theme", type},
              {"Icon", type},       {"LocalKeyTitle", title},
              {"StartDate", start}, {"EndDate", end},
              {"Type", type},       {"Highlight", highlight ? 1 : 0}};
}
// Writes exactly three slots, blanking those without a reward so that all attendance rows have the
// same columns. A fourth reward would be dropped without an error.
void FillRewards(Json& row, std::vector<std::pair<const char*, int>> rewards) {
  for (int slot = 0; slot < 3; ++slot) {
    if (slot < static_cast<int>(rewards.size())) {
      SetReward(row, slot, rewards[slot].first, rewards[slot].second);
    } else {
      SetReward(row, slot, "", 0, 0, 0);
    }
  }
}

// The regular cycle is 28 days: gold daily, gems each week's end, box tickets at the middle and the end.
Json Attendance() {
  Json rows = Json::array();
  for (int day = 1; day <= 28; ++day) {
    Json row = AttendanceRow(day, 0, "", "", day % 7 == 0);
    // Days 28 and 14 are also multiples of 7, so they must be tested before the general week's
    // end, which is left with days 7 and 21.
    if (day == 28) {
      FillRewards(row, {{"SpecialEquipmentTicket", 1}, {"Gem", 100}});
    } else if (day == 14) {
      FillRewards(row, {{"NormalEquipmentTicket", 2}, {"Gem", 50}});
    } else if (day % 7 == 0) {
      FillRewards(row, {{"Gem", 50}});
    } else {
      // Gold grows with the day, from 600 on day 1 to 3200 on day 27.
      FillRewards(row, {{"Gold", 500 + 100 * day}});
    }
    rows.push_back(row);
  }
  // A winter campaign of two weeks, a block of seven days each: block b's days are b * 1000 + 1 to 7.
  const std::vector<std::vector<std::pair<const char*, int>>> winter = {{{"Gem", 30}},
                                                                        {{"Gold", 3000}},
                                                                        {{"ScrollRandomPart", 5}},
                                                                        {{"Gem", 50}},
                                                                        {{"NormalEquipmentTicket", 2}},
                                                                        {{"Ap", 30}},
                                                                        {{"SpecialEquipmentTicket", 2}, {"Gem", 100}}};
  // The second block opens a week after the first and closes later, so the two windows overlap.
  const std::pair<const char*, const char*> blocks[] = {{"2026-12-20T00:00:00", "2027-01-31T23:59:59"},
                                                        {"2026-12-27T00:00:00", "2027-02-28T23:59:59"}};
  for (int block = 1; block <= 2; ++block) {
    for (int day = 1; day <= 7; ++day) {
      // Indexes run 1001 to 1007 and 2001 to 2007, clear of the regular cycle's 1 to 28.
      Json row = AttendanceRow(block * 1000 + day, 1, blocks[block - 1].first, blocks[block - 1].second, day == 7);
      FillRewards(row, winter[day - 1]);
      // Must follow FillRewards, which sets the amount being doubled: day 1 goes from 30 gems to
      // 60. Day 7 keeps its two rewards unchanged in both weeks.
      if (block == 2 && day != 7) row["Amount_0"] = row["Amount_0"].get<int>() * 2;  // the second week gives more
      rows.push_back(row);
    }
  }
  return rows;
}

// No column holds the mission's kind; it is found only in the thousands of the index, so the
// numbering in Missions() is part of the data. Type 1 is a daily mission, 2 an achievement.
Json MissionRow(int index, int type, int startFloor, int endFloor, int condition, const char* reward, int amount) {
  Json row{{"Index", index},           {"Status", 1},          {"Type", type},
           {"StartFloor", startFloor}, {"EndFloor", endFloor}, {"Condition", condition}};
  SetReward(row, 0, reward, amount);
  return row;
}

// Daily missions come in three floor bands, so targets grow with the player. No daily row counts shop purchases
// (kind 7): nothing advances it.
struct Daily {
  int kind;
  // One target for each floor band, matched by position with the amounts below and with kBandStart
  // and kBandEnd.
  int targets[3];
  const char* reward;
  int amounts[3];
};
const Daily kDailies[] = {
    {1, {4, 5, 5}, "Gem", {30, 40, 50}},            // finish other daily missions; six others exist
    {2, {10, 15, 20}, "Gold", {1000, 2000, 3000}},  // spend energy
    {3, {1000, 3000, 8000}, "Gem", {10, 15, 20}},   // spend gold
    {4, {100, 300, 600}, "Gold", {1000, 2000, 3000}},
    {5, {3, 5, 8}, "ScrollRandomPart", {2, 3, 4}},
    {6, {1, 2, 3}, "Gold", {1500, 2500, 3500}},
    {8, {1, 1, 2}, "Gem", {20, 25, 30}},
};
// The bands meet without overlapping: 1 to 3, 4 to 7, then 8 to one past the last floor. A gap
// would leave floors without daily missions, and an overlap would offer two versions of one.
const int kBandStart[] = {1, 4, 8}, kBandEnd[] = {3, 7, kLastFloor + 1};

// Achievement lines, each a chain of steps with growing targets. No line counts worn equipment (kind 9).
struct Achievement {
  int kind;
  std::vector<int> targets;
};
std::vector<Achievement> Achievements() {
  std::vector<Achievement> lines;
  // Calls the formula with steps counted from 1, not 0, and collects the results in order.
  const auto curve = [](int steps, auto target) {
    std::vector<int> list;
    for (int step = 1; step <= steps; ++step) list.push_back(target(step));
    return list;
  };
  lines.push_back({1, curve(20, [](int s) { return 5 * s; })});                                 // upgrade equipment
  // Starts at grade 2 and ends at kHighestGrade, hence one step fewer than there are grades.
  lines.push_back({2, curve(kHighestGrade - 1, [](int s) { return s + 1; })});                  // merge up to a grade
  // Ends at 40, the last level in the account level table.
  lines.push_back({3, curve(20, [](int s) { return 2 * s; })});                                 // reach a level
  // Starts at 2, since each player already owns skin 1001, and ends at 5, the number of skins in
  // kSkins.
  lines.push_back({4, curve(4, [](int s) { return s + 1; })});                                  // own skins
  // Targets climb faster than the steps: 500 at step 1, but 500 * 8 = 4000 at step 4.
  lines.push_back({5, curve(20, [](int s) { return Rounded(500 * std::pow(s, 1.5), 100); })});  // defeat germs
  lines.push_back({6, curve(kLastFloor, [](int s) { return s; })});                             // clear floors
  lines.push_back({7, {1, 3, 5, 7, 10, 14, 21, 30, 45, 60, 90, 120}});                          // days played
  lines.push_back({8, curve(20, [](int s) { return 5 * s; })});                                 // growth steps
  // Step 1 is set apart because the formula would give 0 there; the targets run 1, 5, 10 and so on
  // up to 70.
  lines.push_back({10, curve(15, [](int s) { return s == 1 ? 1 : 5 * (s - 1); })});             // boxes opened
  return lines;
}

Json Missions() {
  Json rows = Json::array();
  for (const Daily& daily : kDailies) {
    for (int band = 0; band < 3; ++band) {
      // Kind 6 in the third band becomes 100000 + 6000 + 2 + 1 = 106003.
      rows.push_back(MissionRow(100000 + daily.kind * 1000 + band + 1, 1, kBandStart[band], kBandEnd[band],
                                daily.targets[band], daily.reward, daily.amounts[band]));
    }
  }
  for (const Achievement& line : Achievements()) {
    for (size_t step = 1; step <= line.targets.size(); ++step) {
      // Kind 10, step 12 becomes 210012 and pays 20 + 120 = 140 gems. These numbers can equal
      // growth indexes, such as 201001, so an index is unique only within its own table.
      // Achievements have no floor range, so both floors are 0.
      rows.push_back(MissionRow(200000 + line.kind * 1000 + static_cast<int>(step), 2, 0, 0, line.targets[step - 1],
                                "Gem", 20 + 10 * static_cast<int>(step)));
    }
  }
  return rows;
}

}  // namespace

void AddMetaTables(Tables& tables) {
  // The key becomes the file's name in main(), so renaming one renames the JSON file.
  tables["Growth"] = Growth();
  tables["Skin"] = Skins();
  tables["Attendance"] = Attendance();
  tables["Mission"] = Missions();
}

}  // namespace pellido::tablegen
