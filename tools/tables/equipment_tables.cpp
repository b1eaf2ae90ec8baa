// Equipment: the catalogue, the grades, each part's main ability by grade with the price of every level, the
// sub-abilities that new items roll, and the two boxes that hand items out.
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

const char* const kParts[] = {"Hair", "Weapon", "Accessory", "Top", "Pants", "Shoes"};

// Each part has three normal items (the third starts at grade 2) and one special item from grade 4. A weapon
// brings its weapon perk.
struct Item {
  int index, part, startGrade;
  bool special;
  int weaponPerk;
};
std::vector<Item> Catalogue() {
  std::vector<Item> items;
  for (int part = 1; part <= 6; ++part) {
    for (int n = 1; n <= 4; ++n) {
      const int perk = part == 2 ? 101000 + n : 0;
      items.push_back({10000 + part * 100 + n, part, n == 4 ? 4 : n == 3 ? 2 : 1, n == 4, perk});
    }
  }
  return items;
}

// Four slots, four candidates each.
std::string SlotCandidates(int slot) {
  std::string list;
  for (int n = 0; n < 4; ++n) list += (n ? "#" : "") + std::to_string(302001 + (slot - 1) * 4 + n);
  return list;
}

struct Grade {
  int tier, plus, maxLevel;
  const char* merge;
  int mergeCount;
};
// Sub-ability slots open at grades 3, 4, 7 and 11, the first grade of a tier.
const Grade kGrades[kHighestGrade] = {
    {1, 0, 10, "SameEquipment", 2}, {2, 0, 20, "SameEquipment", 2}, {3, 0, 30, "SameEquipment", 2},
    {4, 0, 40, "SamePart", 2},      {4, 1, 45, "SamePart", 1},      {4, 2, 50, "SamePart", 1},
    {5, 0, 60, "SamePart", 2},      {5, 1, 65, "SamePart", 1},      {5, 2, 70, "SamePart", 1},
    {5, 3, 75, "SamePart", 1},      {6, 0, 90, "SamePart", 2},      {6, 1, 100, "NotMerge", 0}};

// What each part's main ability raises, and its value at grade 1, level 1. A grade adds 60%, a level a tenth. Main
// abilities raise only health or attack, the two totals that the equipment screens show and compare.
struct MainStat {
  const char* stat;
  double base;
};
const MainStat kMainStats[] = {{"Hp", 30}, {"BulletPower", 5}, {"BulletPower", 4},
                               {"Hp", 50}, {"Hp", 40},         {"BulletPower", 3}};
int MainValue(int part, int grade) { return Rounded(kMainStats[part - 1].base * (1 + 0.6 * (grade - 1))); }
// Gold for one level step climbs steeply; every ten levels cost one more scroll.
int LevelGold(int level) { return Rounded(100 + 40 * std::pow(level - 1, 1.35), 10); }
int LevelScrolls(int level) { return 1 + (level - 1) / 10; }

struct SubAbility {
  double duration;
  int overlap;
  const char* type;
  const char* param;
  double amount;
  const char* condition;
  double conditionParam;
  const char* reset;
  double resetParam;
};
// Slot 1 raises a stat, slot 2 adds a helper, slot 3 reacts to play, slot 4 is rare and strong.
const SubAbility kSubAbilities[] = {
    {0, 0, "IncreaseStatusPercentage", "Hp", 5, "", 0, "", 0},
    {0, 0, "IncreaseStatusPercentage", "BulletPower", 5, "", 0, "", 0},
    {0, 0, "IncreaseStatusPercentage", "MoveSpeed", 3, "", 0, "", 0},
    {0, 0, "IncreaseStatusStatic", "CriticalPercentage", 3, "", 0, "", 0},
    {0, 0, "HealPackPercentage", "", 5, "WaveEnter", 0, "AlwaysReady", 0},
    {0, 0, "AddShield", "", 20, "StartGame", 0, "", 0},
    {0, 0, "IncreaseStatusPercentage", "BossDamageRate", 10, "", 0, "", 0},
    {0, 0, "IncreaseStatusPercentage", "ItemCollectRadius", 20, "", 0, "", 0},
    {1.5, 0, "ApplyInvincible", "", 1.5, "HitPlayer", 0, "ResetTimer", 10},
    {5, 3, "IncreaseStatusPercentage", "BulletPower", 10, "KillEnemyCount", 20, "AlwaysReady", 0},
    {0, 0, "HealPackPercentage", "", 10, "KillBoss", 0, "AlwaysReady", 0},
    {4, 0, "IncreaseStatusPercentage", "MoveSpeed", 20, "HitPlayer", 0, "ResetTimer", 8},
    {0, 0, "IncreaseStatusPercentage", "DamageAtkRate", 8, "", 0, "", 0},
    {0, 0, "IncreaseStatusPercentage", "BulletSpeedRate", 15, "", 0, "", 0},
    {0, 0, "HealPackPercentage", "", 30, "UnderPlayerHpPercentage", 30, "ResetTimer", 60},
    {0, 0, "IncreaseStatusPercentage", "EquipAtkRate", 10, "", 0, "", 0},
};

Json SubAbilityRow(int index, const SubAbility& sub) {
  Json row{{"Index", index},
           {"Status", 1},
           {"LocalKey", "SubAbility_" + std::to_string(index)},
           {"AbilityDuration", sub.duration},
           {"AbilityOverlap", sub.overlap}};
  for (int effect = 1; effect <= 3; ++effect) {
    const bool used = effect == 1;
    row[fmt::format("AbilityType{:02}", effect)] = used ? sub.type : "";
    row[fmt::format("AbilityParam{:02}", effect)] = used ? sub.param : "";
    row[fmt::format("Ability{:02}Param01", effect)] = used ? sub.amount : 0;
    row[fmt::format("Ability{:02}Param02", effect)] = 0;
    row[fmt::format("Ability{:02}Param03", effect)] = 0;
  }
  for (int trigger = 1; trigger <= 3; ++trigger) {
    row[fmt::format("ConditionType{:02}", trigger)] = trigger == 1 ? sub.condition : "";
    row[fmt::format("ConditionParam{:02}", trigger)] = trigger == 1 ? sub.conditionParam : 0;
  }
  row.update(Json{{"ResetType", sub.reset}, {"ResetParam", sub.resetParam}});
  row.update(NoAttack());
  return row;
}

struct Box {
  int serial, adCoolTime, priceOne, priceTen;
  double normal[4], special4, pityNormal4, pitySpecial4;
};
// Weights read as percentages on the rate screen, so each box's add up to 100.
// The basic box gives the two lowest grades only, since its opening show has no reveal for more; each box has one
// advert draw per cool time.
const Box kBoxes[] = {{1, 4, 100, 900, {70, 30, 0, 0}, 0, 0, 0}, {2, 24, 300, 2700, {0, 50, 40, 7}, 3, 70, 30}};

}  // namespace

void AddEquipmentTables(Tables& tables) {
  const std::vector<Item> catalogue = Catalogue();
  Json equipment = Json::array();
  for (const Item& item : catalogue) {
    const std::string index = std::to_string(item.index);
    equipment.push_back({{"Index", item.index},
                         {"Status", 1},
                         {"LocalKey", "Equipment_" + index},
                         {"Set", item.index % 100},
                         {"Part", kParts[item.part - 1]},
                         {"StartGrade", item.startGrade},
                         {"Type", item.special ? "Special" : "Normal"},
                         {"SpecialAbility", item.weaponPerk},
                         {"SubAbility01", SlotCandidates(1)},
                         {"SubAbility02", SlotCandidates(2)},
                         {"SubAbility03", SlotCandidates(3)},
                         {"SubAbility04", SlotCandidates(4)}});
  }
  tables["Equipment"] = equipment;

  Json grades = Json::array();
  for (int grade = 1; grade <= kHighestGrade; ++grade) {
    const Grade& g = kGrades[grade - 1];
    grades.push_back({{"Index", grade},
                      {"Status", 1},
                      {"LocalKey", "Grade_" + std::to_string(grade)},
                      {"GradeLocal", g.tier},
                      {"PlusCount", g.plus},
                      {"MaxLevel", g.maxLevel},
                      {"MergeCostType", g.merge},
                      {"MergeCostCount", g.mergeCount}});
  }
  tables["Equipment_Level"] = grades;

  Json mains = Json::array(), costs = Json::array();
  for (int part = 1; part <= 6; ++part) {
    for (int grade = 1; grade <= kHighestGrade; ++grade) {
      const int value = MainValue(part, grade);
      mains.push_back({{"Index", 301000 + part * 100 + grade},
                       {"Status", 1},
                       {"AbilityType", "IncreaseStatusStatic"},
                       {"AbilityDetails", kMainStats[part - 1].stat},
                       {"Grade", grade},
                       {"Part", kParts[part - 1]},
                       {"OriginValue", value},
                       {"IncreaseValue", std::max(1, value / 10)}});
    }
    for (int level = 1; level <= kGrades[kHighestGrade - 1].maxLevel; ++level) {
      costs.push_back({{"Index", 3010000 + part * 1000 + level},
                       {"Level", level},
                       {"Part", kParts[part - 1]},
                       {"GoldAmount", LevelGold(level)},
                       {"ScrollType", std::string("Scroll") + kParts[part - 1] + "Part"},
                       {"ScrollAmount", LevelScrolls(level)}});
    }
  }
  tables["Equipment_MainAbility"] = mains;
  tables["Equipment_MainAbility_Cost"] = costs;

  Json subs = Json::array();
  int subIndex = 302001;
  for (const SubAbility& sub : kSubAbilities) subs.push_back(SubAbilityRow(subIndex++, sub));
  tables["Equipment_SubAbility"] = subs;

  Json boxes = Json::array(), rates = Json::array();
  for (const Box& box : kBoxes) {
    boxes.push_back({{"Serial", box.serial},
                     {"Status", 1},
                     {"RaffleAd", box.adCoolTime > 0 ? 1 : 0},
                     {"RaffleAdCoolTime", box.adCoolTime},
                     {"RafflePriceOne", box.priceOne},
                     {"RafflePriceTen", box.priceTen},
                     {"Normal_1", box.normal[0]},
                     {"Normal_2", box.normal[1]},
                     {"Normal_3", box.normal[2]},
                     {"Normal_4", box.normal[3]},
                     {"Special_4", box.special4},
                     {"Pity_Normal_4", box.pityNormal4},
                     {"Pity_Special_4", box.pitySpecial4}});
    // Every item that can exist at an outcome's grade is one equally likely prize of it.
    int n = 1;
    const auto addRates = [&](bool special, int grade) {
      for (const Item& item : catalogue) {
        if (item.special != special || item.startGrade > grade) continue;
        rates.push_back({{"Index", box.serial * 1000 + n++},
                         {"Status", 1},
                         {"Serial", box.serial},
                         {"Equipment_Type", special ? "Special" : "Normal"},
                         {"Equipment_Index", item.index},
                         {"Equipment_Grade", grade},
                         {"Equipment_Amount", 1}});
      }
    };
    for (int grade = 1; grade <= 4; ++grade) {
      if (box.normal[grade - 1] > 0 || (grade == 4 && box.pityNormal4 > 0)) addRates(false, grade);
    }
    if (box.special4 > 0 || box.pitySpecial4 > 0) addRates(true, 4);
  }
  tables["Shop_EquipmentBox"] = boxes;
  tables["Shop_EquipmentBox_Rate"] = rates;
}

}  // namespace pellido::tablegen
