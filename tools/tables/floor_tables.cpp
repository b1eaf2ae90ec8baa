// The floors: waves with their enemies and bosses, what enemies drop, the items that appear by themselves, the story
// scenes, the floor select rows and the reward chests; and the enemy kinds they name.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tools/tables/table_maker.h"

namespace pellido::tablegen {
namespace {

// Floor 0 is the battle tutorial, which spawns by script: two waves of the first germ and a final boss. Floor 1 is a
// new player's first real run and lasts about five minutes: ten waves of 22 s, the mid boss at wave 5 (wave 6 is the
// calm after it) and the final boss at wave 10. Every later floor has twelve waves of 30 s, a mid boss at wave 6 and
// the final boss at wave 12.
struct FloorShape {
  int waves, midBossWave, finalBossWave, secondsPerWave;
};
FloorShape ShapeOf(int floor) {
  if (floor == 0) return {3, 0, 3, 20};
  if (floor == 1) return {10, 5, 10, 22};
  return {12, 6, 12, 30};
}

constexpr float kZoomBasic = 6.5f, kZoomBoss = 7.5f;

// Up to floor 10, where a new player's first kit runs out, enemies get 22% tougher a floor and their hits 20% harder;
// after it, as equipment and growth climb more slowly, 5.5% and 5%: enough that the last floors ask for top
// equipment, where the kit of twenty floors before would still do at 3%. Within a floor each wave adds 15% to their
// hit points and 5% to their hits.
double FloorCurve(int floor, double early, double late) {
  const int climbed = std::max(floor - 1, 0);
  return std::pow(early, std::min(climbed, 9)) * std::pow(late, std::max(climbed - 9, 0));
}
double EnemyHp(int floor, int wave) { return 20 * FloorCurve(floor, 1.22, 1.055) * (1 + 0.15 * (wave - 1)); }
double EnemyPower(int floor, int wave) { return 4 * FloorCurve(floor, 1.2, 1.05) * (1 + 0.05 * (wave - 1)); }
constexpr double kMidBossHp = 45, kFinalBossHp = 80, kBossPower = 3, kFirstFloorBossPower = 2;
// A boss's hit points as so many germs of its wave. A new player on floor 1 has one weapon and few perks: its bosses
// fall in well under a minute, so that the floor lasts about five. From there they climb evenly to the full factors
// by floor 10, as the kit does; a jump straight to them leaves a modest kit chipping at a final boss for ten minutes.
double BossHpFactor(int floor, bool isFinal) {
  constexpr int kFullFromFloor = 10;
  const double first = isFinal ? 9 : 7, full = isFinal ? kFinalBossHp : kMidBossHp;
  const double climbed = double(std::clamp(floor, 1, kFullFromFloor) - 1) / (kFullFromFloor - 1);
  return first * std::pow(full / first, climbed);
}

int MidBossOf(int floor) { return kFirstEnemy + (floor * 2) % kEnemyKinds; }
int FinalBossOf(int floor) { return kFirstEnemy + (floor * 2 + 1) % kEnemyKinds; }
// The boss of a wave, or 0.
int BossOfWave(int floor, int wave) {
  const FloorShape shape = ShapeOf(floor);
  return wave == shape.finalBossWave ? FinalBossOf(floor) : wave == shape.midBossWave ? MidBossOf(floor) : 0;
}

// Each floor adds one enemy kind to the pool; a wave fields three of them. The tutorial shows the first germ alone.
// A boss wave leaves its boss's kind out of its germs: drops are found by enemy index, so a boss that was also a germ
// would pay a germ's loot.
int KindsOnFloor(int floor) { return std::min(kEnemyKinds, 3 + floor); }
std::vector<int> WaveKinds(int floor, int wave) {
  if (floor == 0) return {kFirstEnemy};
  const int pool = KindsOnFloor(floor), boss = BossOfWave(floor, wave);
  std::vector<int> kinds;
  for (int j = 0; j < 3 && j < pool; ++j) {
    const int kind = kFirstEnemy + (wave + j * 2 + floor) % pool;
    kinds.push_back(kind != boss ? kind : kFirstEnemy + (wave + j * 2 + floor + 1) % pool);
  }
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  return kinds;
}
const int kSpawnWeights[] = {50, 30, 20};
int MovementOf(int kind) { return 1 + (kind - kFirstEnemy) % 4; }
double SpeedOf(int kind) { return 1 + 0.1 * ((kind - kFirstEnemy) % 3); }
double MassOf(int kind) { return (kind - kFirstEnemy) % 5 == 4 ? 2 : 1; }
std::string Joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += (text.empty() ? "" : "#") + piece;
  return text;
}
std::string Number(double value) { return fmt::format("{}", static_cast<float>(value)); }

Json WaveRow(int floor, int wave) {
  const FloorShape shape = ShapeOf(floor);
  const bool midBoss = wave == shape.midBossWave, finalBoss = wave == shape.finalBossWave;
  const char* type = finalBoss                                                ? "FinalBoss"
                     : midBoss                                                ? "MidBoss"
                     : shape.midBossWave > 0 && wave == shape.midBossWave + 1 ? "MidOver"
                                                                              : "Basic";
  // A boss calls its crowd in, so that a player who cannot hurt it is worn down rather than dodging for ever. The
  // bosses of floors 1 and 2, which a new player meets with the kit they started with, come with a thinner crowd.
  const bool boss = midBoss || finalBoss, calmBoss = boss && floor <= 2;
  std::vector<std::string> dex, speed, movement, weight, percentage;
  const std::vector<int> kinds = WaveKinds(floor, wave);
  for (size_t i = 0; i < kinds.size(); ++i) {
    dex.push_back(std::to_string(kinds[i]));
    speed.push_back(Number(SpeedOf(kinds[i])));
    movement.push_back(std::to_string(MovementOf(kinds[i])));
    weight.push_back(Number(MassOf(kinds[i])));
    percentage.push_back(std::to_string(kSpawnWeights[i]));
  }
  Json row{{"Index", floor * 1000 + wave},
           {"Status", 1},
           {"Floor", floor},
           {"Wave", wave},
           {"Timer", (wave - 1) * shape.secondsPerWave},
           {"Type", type},
           {"Zoom", boss ? kZoomBoss : kZoomBasic},
           {"Exp", 3 + floor},
           {"EnemySpawnMinTime", calmBoss ? 4 : 2},
           {"EnemySpawnMaxTime", calmBoss ? 6
                                 : boss   ? 3
                                          : 4},
           {"EnemySpawnMinCount", 3 + wave / 4 + (boss && !calmBoss ? 2 : 0)},
           {"EnemySpawnMaxCount", 5 + wave / 3 + (boss && !calmBoss ? 2 : 0)},
           {"EnemySpawnMinGroup", 1},
           {"EnemySpawnMaxGroup", wave >= 8 ? 3 : 2},
           {"EnemyDex", Joined(dex)},
           {"EnemyMoveSpeed", Joined(speed)},
           {"EnemyMovement", Joined(movement)},
           {"EnemyWeight", Joined(weight)},
           {"EnemyDexPercentage", Joined(percentage)},
           {"EnemyHp", Rounded(EnemyHp(floor, wave))},
           {"EnemyPower", Rounded(EnemyPower(floor, wave))},
           {"EnemyDivide", floor >= 4 && wave >= 9 ? 1 : 0}};
  const int bossKind = BossOfWave(floor, wave);
  row["BossDex"] = boss ? std::to_string(bossKind) : "";
  row["BossMoveSpeed"] = boss ? "0.8" : "";
  row["BossMovement"] = boss ? "1" : "";
  row["BossWeight"] = boss ? "5" : "";
  row["BossDexPercentage"] = boss ? "100" : "";
  row["BossHp"] = boss ? Rounded(EnemyHp(floor, wave) * BossHpFactor(floor, finalBoss), 10) : 0;
  row["BossPower"] = boss ? Rounded(EnemyPower(floor, wave) * (floor == 1 ? kFirstFloorBossPower : kBossPower)) : 0;
  row["BossSkill"] = finalBoss ? 3 : midBoss ? 1 : 0;
  return row;
}

Json DropRow(int index, int floor, int wave, int enemy, const std::string& drop, double param, int percentage) {
  return Json{{"Index", index},          {"Status", 1},        {"Floor", floor},     {"Wave", wave},
              {"EnemyIndex", enemy},     {"DropType", drop},   {"DropParam", param}, {"ItemType", ""},
              {"ItemMinAmount", 0},      {"ItemMaxAmount", 0}, {"ItemIndex", 0},     {"ItemGrade", 1},
              {"Percentage", percentage}};
}
Json ItemDrop(Json row, const std::string& item, int minAmount, int maxAmount) {
  row["DropType"] = "GetItem";
  row["ItemType"] = item;
  row["ItemMinAmount"] = minAmount;
  row["ItemMaxAmount"] = maxAmount;
  return row;
}

// What can die in a wave: its own germs and boss, and the germs left over from the waves before it. A boss's
// entrance clears the field, so a boss wave has only its own.
std::vector<int> DyingInWave(int floor, int wave) {
  const FloorShape shape = ShapeOf(floor);
  const auto isBossWave = [&](int w) { return w == shape.midBossWave || w == shape.finalBossWave; };
  int first = wave;
  while (first > 1 && !isBossWave(first)) --first;
  std::vector<int> kinds;
  for (int w = first; w <= wave; ++w) {
    for (const int kind : WaveKinds(floor, w))
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  }
  return kinds;
}

// Every germ leaves experience, sometimes gold and now and then a heal. Germs of later waves leave more.
void AddGermDrops(Json& drops, int at, int floor, int wave, int kind) {
  drops.push_back(DropRow(at + 1, floor, wave, kind, "PerformanceExp_Small", 1 + floor / 3, 80));
  drops.push_back(DropRow(at + 2, floor, wave, kind, "PerformanceExp_Medium", 4 + floor / 2, wave >= 7 ? 6 : 3));
  drops.push_back(ItemDrop(DropRow(at + 3, floor, wave, kind, "", 0, 15), "Gold", 1, 2 + floor / 3));
  drops.push_back(DropRow(at + 4, floor, wave, kind, "HealPack", 10, 1));
}

// A boss pays big experience, gold, gems, a scroll and a token; a final boss also a piece of equipment, whose
// chance the player's boss drop rate raises.
void AddBossDrops(Json& drops, int at, int floor, int wave, int boss, bool finalBoss) {
  drops.push_back(DropRow(at + 1, floor, wave, boss, finalBoss ? "PerformanceExp_Large" : "PerformanceExp_Medium",
                          finalBoss ? 20 : 10, 100));
  drops.push_back(ItemDrop(DropRow(at + 2, floor, wave, boss, "", 0, 100), "Gold", 30 + 10 * floor, 60 + 20 * floor));
  drops.push_back(ItemDrop(DropRow(at + 3, floor, wave, boss, "", 0, 50), "Gem", 3, 6));
  drops.push_back(ItemDrop(DropRow(at + 4, floor, wave, boss, "", 0, finalBoss ? 100 : 40), "ScrollRandomPart", 1, 3));
  drops.push_back(DropRow(at + 5, floor, wave, boss, "PerformanceToken", 1, 100));
  if (!finalBoss) return;
  // A box of one part, a different one on each floor.
  static const char* const kPartBoxes[] = {"EquipmentHairPart", "EquipmentWeaponPart", "EquipmentAccessoryPart",
                                           "EquipmentTopPart",  "EquipmentPantsPart",  "EquipmentShoesPart"};
  Json equipment = ItemDrop(DropRow(at + 6, floor, wave, boss, "", 0, 20), kPartBoxes[floor % 6], 1, 1);
  equipment["ItemGrade"] = std::min(kHighestGrade, 1 + floor / 5);
  drops.push_back(equipment);
}

// The battle tutorial's first germ always leaves enough experience for the first perk level, which the script waits
// for the player to pick up. Nothing else drops: the script collects pickups only then, so later ones would lie on
// the arena into the lobby, and a tutorial run credits no loot.
void AddTutorialDrops(Json& drops, int wave) {
  if (wave == 1) drops.push_back(DropRow(wave * 1000 + 1, 0, wave, kFirstEnemy, "PerformanceExp_Medium", 6, 100));
}

// One set of rows for every enemy that can die in the wave, so that no kill goes unpaid, and the boss's own.
void AddDrops(Json& drops, int floor, int wave) {
  if (floor == 0) {
    AddTutorialDrops(drops, wave);
    return;
  }
  const int base = floor * 100000 + wave * 1000;
  int slot = 0;
  for (const int kind : DyingInWave(floor, wave)) AddGermDrops(drops, base + (slot++) * 10, floor, wave, kind);
  if (const int boss = BossOfWave(floor, wave))
    AddBossDrops(drops, base + 900, floor, wave, boss, wave == ShapeOf(floor).finalBossWave);
}

struct FieldItem {
  const char* drop;
  double param;
  int minTime, maxTime, percentage, limit;
  const char* item = "";
  int minAmount = 0, maxAmount = 0;
};
// A heal every minute or so, rarer helpers, a purse of gold and once in a long while a token. The tutorial's floor
// is scripted and has none.
const FieldItem kFieldItems[] = {{"HealPack", 30, 40, 60, 60, 3},
                                 {"Magnet", 0, 90, 120, 50, 1},
                                 {"Bomb", 20, 100, 140, 40, 1},
                                 {"Invincible", 5, 120, 160, 30, 1},
                                 {"GetItem", 0, 70, 100, 50, 1, "Gold", 20, 41},
                                 {"PerformanceToken", 1, 150, 200, 25, 1}};

}  // namespace

void AddFloorTables(Tables& tables) {
  Json floors = Json::array(), drops = Json::array(), fieldItems = Json::array(), infos = Json::array(),
       rewards = Json::array(), scenarios = Json::array();
  for (int floor = 0; floor <= kLastFloor; ++floor) {
    for (int wave = 1; wave <= ShapeOf(floor).waves; ++wave) {
      floors.push_back(WaveRow(floor, wave));
      AddDrops(drops, floor, wave);
    }
    int n = 1;
    for (const FieldItem& item : floor == 0 ? std::span<const FieldItem>() : std::span(kFieldItems)) {
      fieldItems.push_back({{"Index", floor * 100 + n++},
                            {"Status", 1},
                            {"Floor", floor},
                            {"SpawnMinTime", item.minTime},
                            {"SpawnMaxTime", item.maxTime},
                            {"DropType", item.drop},
                            {"DropParam", item.param},
                            {"ItemType", item.item},
                            {"ItemMinAmount", item.minAmount * (1 + floor / 3)},
                            {"ItemMaxAmount", item.maxAmount * (1 + floor / 3)},
                            {"ItemIndex", 0},
                            {"ItemGrade", 1},
                            {"Percentage", item.percentage},
                            {"Limit", item.limit}});
    }
    const std::string f = std::to_string(floor);
    infos.push_back({{"Floor", floor},
                     {"Status", 1},
                     {"UnlockDate", ""},
                     {"Background", floor % 5},
                     {"LocalKey_Title", "Floor/Title_" + f},
                     {"LocalKey_Exp", "Floor/Exp_" + f},
                     {"LocalKey_MidBoss", "Floor/MidBoss_" + f},
                     {"LocalKey_FinalBoss", "Floor/FinalBoss_" + f},
                     {"LocalKey_Start", "Floor/Start_" + f},
                     {"LocalKey_MidClear", "Floor/Start_" + f},  // the ailment: the mid boss was only part of it
                     {"LocalKey_FinalStart", "Floor/Boss_" + f},
                     {"SpriteIndex", floor == 0 ? 0 : floor * 100 + 1}});  // its cure is picture floor * 100
    if (floor == 0) continue;
    // Chests at the third wave, the mid boss and the final boss.
    const FloorShape shape = ShapeOf(floor);
    Json early{{"Index", floor * 100 + 1}, {"Floor", floor}, {"Wave", 3}, {"IsBoss", 0}};
    Json mid{{"Index", floor * 100 + 2}, {"Floor", floor}, {"Wave", shape.midBossWave}, {"IsBoss", 1}};
    Json last{{"Index", floor * 100 + 3}, {"Floor", floor}, {"Wave", shape.finalBossWave}, {"IsBoss", 1}};
    const auto reward = [](Json& row, int slot, const char* type, int amount) {
      row["Type_" + std::to_string(slot)] = type;
      row["Amount_" + std::to_string(slot)] = amount;
      row["Index_" + std::to_string(slot)] = 0;
    };
    reward(early, 0, "Gold", 500 + 200 * floor);
    reward(early, 1, "", 0);
    reward(mid, 0, "Gem", 20 + 5 * floor);
    reward(mid, 1, "NormalEquipmentTicket", 1);
    reward(last, 0, "Gem", 50 + 10 * floor);
    reward(last, 1, "SpecialEquipmentTicket", 1);
    rewards.push_back(early);
    rewards.push_back(mid);
    rewards.push_back(last);
  }
  // Scene 0 is the prologue; floors 1 to 7 have a scene before and after.
  scenarios.push_back({{"Index", 0}, {"Status", 1}, {"Floor", 0}, {"ScenarioType", "Prologue"}});
  for (int floor = 1; floor <= 7; ++floor) {
    scenarios.push_back({{"Index", floor * 2 - 1}, {"Status", 1}, {"Floor", floor}, {"ScenarioType", "BeforeFloor"}});
    scenarios.push_back({{"Index", floor * 2}, {"Status", 1}, {"Floor", floor}, {"ScenarioType", "AfterFloor"}});
  }
  tables["Floor"] = floors;
  tables["Floor_DropItem"] = drops;
  tables["Floor_FieldItem"] = fieldItems;
  tables["Floor_Scenario"] = scenarios;
  tables["Floor_Info"] = infos;
  tables["Floor_Reward"] = rewards;

  // The enemy kinds, 10001 to 10012 in the order of the game's kinds. As an ordinary enemy a kind has two values
  // and a rhythm; as a boss, ten values and a rotation of up to three skills.
  struct Kind {
    int skills;            // BossSkillCount
    double bulletPower;    // BulletPowerMultiply
    double fireDelay;      // FireDelay: 0 only walks
    double moveSpeed;      // MoveSpeed
    double param[2];       // Param01, Param02
    double bossFireDelay;  // BossFireDelay
    double bossMoveSpeed;  // BossMoveSpeed
    double bossParam[10];  // BossParam01 to BossParam10
  };
  const Kind kinds[kEnemyKinds] = {
      // Basic: as a boss, a chase at 2.5 times its speed, and a laser sweep.
      {2, 0, 0, 1, {0, 0}, 2.5, 0.7, {2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Straight: a charger without skills, which hurts by contact alone.
      {0, 0, 0, 1.1, {0, 0}, 0, 0.9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Rush: 1.8 times as fast within 3 units; as a boss, a burst of 5 thorns, three dashes, three missiles for 4 s.
      {3, 1, 0, 1, {3, 1.8}, 2.5, 0.8, {4, 1.5, 1, 5, 7, 3.5, 0.6, 1, 5, 4}},
      // Accelerator: twice as fast every other 2 s; as a boss, triples, three-way pairs and a laser sweep.
      {3, 1, 0, 0.9, {2, 2}, 2, 0.7, {2, 1.8, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Rotate: as a boss, 5 volleys from its arms at speed 6, and a charge at 3 times its speed for 1.5 s.
      {2, 0.8, 0, 1, {0, 0}, 2.5, 0.7, {1, 5, 6, 3, 1.5, 0, 0, 0, 0, 0}},
      // Spin: a spore now and then; as a boss, a spiral, three rings and a cross of spinners living 4 s.
      {3, 0.8, 3, 0.8, {0.75, 4}, 2.5, 0.7, {1, 8, 5, 1, 4, 0.4, 1, 1.5, 4, 0}},
      // Expand: three spores at a time; as a boss, a star of bombs and lasers round a burst.
      {2, 0.8, 3.5, 0.8, {0.9, 4}, 3, 0.6, {1, 1, 4, 2.5, 1.5, 1, 3, 0, 0, 0}},
      // Bomb, Cloud, SelfHeal, Slow and Web stop to gather themselves and hurt by contact.
      {2, 0, 4, 1, {0, 0}, 3, 0.8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, 0, 3.5, 0.9, {0, 0}, 2.5, 0.8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // SelfHeal: heals 3 % of its hit points every half second for 3 s after a hit; a boss 0.3 %, or a boss under
      // steady fire would heal faster than a kit that has beaten the floors before can hurt it.
      {3, 0, 3, 0.9, {3, 3}, 2.5, 0.7, {0.3, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, 0, 3, 1, {0, 0}, 2.5, 0.8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, 0, 3, 1, {0, 0}, 2.5, 0.8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  Json enemies = Json::array();
  for (int n = 0; n < kEnemyKinds; ++n) {
    const Kind& kind = kinds[n];
    Json row{{"Index", kFirstEnemy + n},
             {"Status", 1},
             {"LocalKey", ""},
             {"BossSkillCount", kind.skills},
             {"PowerMultiply", 1},
             {"BulletPowerMultiply", kind.bulletPower},
             {"FireDelay", kind.fireDelay},
             {"MoveSpeed", kind.moveSpeed},
             {"Param01", kind.param[0]},
             {"Param02", kind.param[1]},
             {"BossPowerMultiply", 1},
             {"BossFireDelay", kind.bossFireDelay},
             {"BossMoveSpeed", kind.bossMoveSpeed}};
    for (int p = 0; p < 10; ++p) row[fmt::format("BossParam{:02}", p + 1)] = kind.bossParam[p];
    enemies.push_back(row);
  }
  tables["Enemy"] = enemies;
}

}  // namespace pellido::tablegen
