/*
 * Builds the enemy, boss and reward lists of the floor rows from their columns. Pieces cuts a
 * column at '#', Read turns one piece into a number, and ReadEnemies joins four parallel columns
 * by position and adds the values that the whole wave shares. The getters run this through Cached
 * members, while the percentage columns go to Utilities::SplitToList.
 */
#include "foundation/data/floor_data.h"

#include <charconv>

#include "foundation/data/utilities.h"

namespace pellido {
namespace {

// The pieces are views, so the text must outlive them. Empty text gives no pieces, but empty
// pieces inside a list are kept to hold later positions in place: "5##7" gives "5", "" and "7".
std::vector<std::string_view> Pieces(std::string_view list) {
  std::vector<std::string_view> pieces;
  if (list.empty()) return pieces;
  for (size_t start = 0;;) {
    const size_t cut = list.find('#', start);
    pieces.push_back(list.substr(start, cut == std::string_view::npos ? cut : cut - start));
    if (cut == std::string_view::npos) return pieces;
    start = cut + 1;
  }
}

// The whole piece must be a number. from_chars stops at the first character that does not fit, so
// the end is compared too: "12" reads as 12, while "12a", " 12" and an out-of-range value give
// nullopt.
template <class Number>
std::optional<Number> Read(std::string_view piece) {
  Number number{};
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
  return number;
}

// Filled by position in the getters; all four have one type, so a swapped order would still
// compile.
struct EnemyColumns {
  std::string_view dex, moveSpeed, movement, weight;
};

// One entry per position whose four pieces all read as numbers.
std::vector<FloorEnemyData> ReadEnemies(const EnemyColumns& columns, float hp, float power, int divide, int skill) {
  const auto dex = Pieces(columns.dex), speed = Pieces(columns.moveSpeed), movement = Pieces(columns.movement),
             weight = Pieces(columns.weight);
  std::vector<FloorEnemyData> enemies;
  // The dex column sets the length, and extra pieces in the other columns are ignored. With dex
  // "1#2#3" and a speed of "2#x#4", positions 0 and 2 can become entries and position 1 is
  // dropped.
  for (size_t i = 0; i < dex.size(); ++i) {
    if (i >= speed.size() || i >= movement.size() || i >= weight.size()) continue;
    const auto index = Read<int>(dex[i]), move = Read<int>(movement[i]);
    const auto moveSpeed = Read<float>(speed[i]), mass = Read<float>(weight[i]);
    if (!index || !move || !moveSpeed || !mass) continue;
    enemies.emplace_back(*index, hp, power, *moveSpeed, *move, *mass, divide, skill);
  }
  return enemies;
}

}  // namespace

const std::vector<FloorEnemyData>& FloorData::EnemyList() const {
  return enemyList_.Get([this] {
    return ReadEnemies({EnemyDex, EnemyMoveSpeed, EnemyMovement, EnemyWeight}, EnemyHp, EnemyPower, EnemyDivide, 0);
  });
}

const std::vector<int>& FloorData::EnemyPercentageList() const {
  return enemyPercentageList_.Get([this] { return Utilities::SplitToList(EnemyDexPercentage); });
}

const std::vector<FloorEnemyData>& FloorData::BossList() const {
  return bossList_.Get([this] {
    // Bosses carry BossSkill and a divide of 0; ordinary enemies are the reverse, with EnemyDivide
    // and a skill of 0.
    return ReadEnemies({BossDex, BossMoveSpeed, BossMovement, BossWeight}, BossHp, BossPower, 0, BossSkill);
  });
}

const std::vector<int>& FloorData::BossPercentageList() const {
  return bossPercentageList_.Get([this] { return Utilities::SplitToList(BossDexPercentage); });
}

const Item& FloorRewardData::Reward_0() const {
  // The row has no grade column, so the grade is fixed at 1.
  return reward0_.Get([this] { return Item(Type_0, Amount_0, Index_0, 1); });
}

const Item& FloorRewardData::Reward_1() const {
  return reward1_.Get([this] { return Item(Type_1, Amount_1, Index_1, 1); });
}

const std::vector<Item>& FloorRewardData::Rewards() const {
  return rewards_.Get([this] { return FilledRewards({&Reward_0(), &Reward_1()}); });
}

}  // namespace pellido
