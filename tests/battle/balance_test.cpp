// The shipped floors' balance, measured by the bot on whole runs of the real game: floor 10 needs upgrades, floor 60
// falls to top equipment, and every weapon kind alone beats having none.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "support/crowded_run.h"
#include "support/floor_run.h"
#include "support/game.h"
#include "support/loadout.h"
#include "support/run_bot.h"

namespace pellido {
namespace {

IngameManager& Ingame() { return IngameManager::getInstance(); }

std::vector<FloorOutcome> Play(std::initializer_list<uint64_t> seeds, int floor, const Loadout& loadout) {
  std::vector<FloorOutcome> outcomes;
  for (const uint64_t seed : seeds) {
    const FloorOutcome outcome = PlayFloor(seed, floor, loadout);
    if (std::getenv("PELLIDO_BALANCE_LOG"))
      std::printf("floor %d loadout %d/%d/%d seed %llu: %s\n", floor, loadout.grade, loadout.level, loadout.growthStep,
                  static_cast<unsigned long long>(seed), Describe(outcome).c_str());
    outcomes.push_back(outcome);
  }
  return outcomes;
}

int Wins(std::initializer_list<uint64_t> seeds, int floor, const Loadout& loadout) {
  return static_cast<int>(std::ranges::count_if(Play(seeds, floor, loadout), &FloorOutcome::isVictory));
}

// A new player is worn down on floor 10, never left dodging a boss they cannot hurt for as long as they like.
TEST(BalanceTest, FloorTenIsLostOnANewSaveAndWonWithUpgrades) {
  for (const FloorOutcome& outcome : Play({11, 12, 13}, 10, kNewSave)) {
    EXPECT_FALSE(outcome.isVictory);
    EXPECT_FALSE(outcome.isTimedOut);
  }
  EXPECT_GE(Wins({11, 12, 13}, 10, kUpgraded), 2);
}

// Seed 31 once drew a perk level that has no row from the token roulette.
TEST(BalanceTest, FloorSixtyIsWonWithTopEquipment) { EXPECT_GE(Wins({31, 32, 33, 34}, 60, kTopEquipment), 3); }

// Kills in the first two minutes of floor 1 with one weapon kind and no other on offer, against none at all.
// `kinds` receives every weapon kind of the tables that the character carries a weapon for.
int KillsWithOnly(int weapon, uint64_t seed, std::vector<int>* kinds = nullptr) {
  Game game(seed);
  ComeHome(game);
  DataManager& tables = DataManager::getInstance();
  for (auto& [index, row] : tables._DicPerformanceConditionData) {
    if (row.Type == ePerformanceType::Active && index != weapon) row.Status = 0;
  }
  // Without a weapon the run starts with the first passive perk in its place.
  constexpr int kPassiveInstead = 102001;
  tables._GlobalConfigData.DefaultPerformanceIndex = weapon ? weapon : kPassiveInstead;
  StartFloor(game, 1);
  const Player& player = PlayerManager::getInstance().GetPlayer();
  for (const auto& [index, row] : tables._DicPerformanceConditionData) {
    if (!kinds || row.Type != ePerformanceType::Active) continue;
    if (player.GetWeapon(tables._DicPerformanceInfoData.At(PerformanceInfoData::KeyOf(index, 1)).AbilityParam))
      kinds->push_back(index);
  }
  RunBot bot(game);
  // As a player trying the weapon out would, the bot lets germs come near enough for the close-range kinds to work.
  constexpr float kTryingOut = 2.5f;
  bot.enemyAlarm = kTryingOut;
  for (int frame = 0; frame < 120 * 60 && Ingame()._CurrentGameState != eGameState::Result; ++frame) bot.Step();
  return Ingame()._CurrentKillEnemyCount;
}

TEST(BalanceTest, EveryWeaponKindAloneKillsFasterThanNone) {
  constexpr uint64_t kSeeds[] = {41, 42};
  std::vector<int> weapons;
  int bare = 0;
  for (const uint64_t seed : kSeeds)
    bare = std::max(bare, KillsWithOnly(0, seed, weapons.empty() ? &weapons : nullptr));
  ASSERT_FALSE(weapons.empty());
  for (const int weapon : weapons) {
    int kills = INT_MAX;
    for (const uint64_t seed : kSeeds) kills = std::min(kills, KillsWithOnly(weapon, seed));
    if (std::getenv("PELLIDO_BALANCE_LOG")) std::printf("weapon %d: %d kills against %d bare\n", weapon, kills, bare);
    EXPECT_GT(kills, bare * 2) << weapon;
  }
}

}  // namespace
}  // namespace pellido
