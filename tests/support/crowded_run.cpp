/*
 * Builds up a battle under constant load and measures its frames. The constructor does the
 * one-time work in order: lobby, floor, list of enemy kinds, then perks for the weapons. Play
 * alternates KeepCrowd with a timed step of the game, and LayOutCrowdInView and CrowdDigest work
 * on whatever crowd is there at that moment. The managers are looked up at each use, and any check
 * that fails throws through Expect.
 */
#include "support/crowded_run.h"

#include <chrono>

#include "battle/enemies/enemy_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "battle/weapons/player_weapon.h"
#include "foundation/data/data_manager.h"
#include "support/lobby_stage.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

// Hit points that no volleys of a few seconds get through, so the crowd keeps its size, and small enough that every
// hit still shows in them.
constexpr float kCrowdHp = 1e6f;
// Floor 1's germs, as its first wave sends them.
constexpr float kCrowdPower = 4, kCrowdSpeed = 1, kCrowdWeight = 1;
constexpr int kTracking = static_cast<int>(eEnemyMovement::Tracking);
constexpr float kCrowdSpacing = 0.36f;
// In degrees. Turning by the golden angle from one place to the next keeps the places from lining
// up in spokes.
constexpr float kGoldenAngle = 137.508f;

IngameManager& Ingame() { return IngameManager::getInstance(); }
Player& Character() { return PlayerManager::getInstance().GetPlayer(); }
EnemyManager& Enemies() { return EnemyManager::getInstance(); }

// Callers format the message before the call, so that cost is paid even when the condition holds.
void Expect(bool condition, std::string_view what) {
  if (!condition) throw std::runtime_error(std::string(what));
}

// The highest ordinary level of the perk that brings this weapon. The special forms are left out, since one of them,
// the cut across the screen, fells every ordinary germ it touches.
const PerformanceInfoData* TopPerkFor(std::string_view weapon) {
  // Stays null if no row matches; the constructor then throws with the weapon's name.
  const PerformanceInfoData* top = nullptr;
  for (const PerformanceInfoData& row : ShippedPerkRows()) {
    if (row.AbilityType != eAbilityType::AddWeapon || row.AbilityParam != weapon || row.Special != 0) continue;
    if (!top || row.Level > top->Level) top = &row;
  }
  return top;
}

}  // namespace

// The square root makes the covered area grow in step with the index, so the density stays even.
// With spacing 0.36, index 0 lies 0.36 from the origin, index 3 at 0.72 and index 99 at 3.6; the +
// 1 keeps the first place off the origin itself.
Vec2 SpiralPlace(int index, float spacing) {
  return DirectionOf(float(index) * kGoldenAngle) * (spacing * std::sqrt(float(index) + 1));
}

CrowdedRun::CrowdedRun(uint64_t seed, std::vector<std::string> weapons) : weapons_(std::move(weapons)), game_(seed) {
  ComeHome(game_);
  StartTheFloor(game_);
  for (const auto& [index, recipe] : Enemies()._DicEnemyTemplate) kinds_.push_back(index);
  Expect(!kinds_.empty(), "No enemy has a recipe");
  Character().InvincibleMode();
  if (weapons_.empty()) {
    for (const Node* weapon : Character()._WeaponParent.Children()) weapons_.push_back(weapon->name);
  }
  for (const std::string& weapon : weapons_) {
    // One choice at the top level is made, without going through the levels below it.
    const PerformanceInfoData* perk = TopPerkFor(weapon);
    Expect(perk != nullptr, fmt::format("No perk brings the weapon {}", weapon));
    PlayerManager::getInstance().ChoosePerformance(perk->Index, perk->Level);
  }
}

// A weapon that is not held fails too. The state is read as it is now, so call this after some
// frames of play.
void CrowdedRun::CheckEveryWeaponFires() const {
  for (const std::string& name : weapons_) {
    const PlayerWeapon* weapon = Character().GetWeapon(name);
    Expect(weapon && weapon->_State != PlayerWeapon::eState::Ready, fmt::format("The weapon {} never fired", name));
  }
}

void CrowdedRun::KeepCrowd(int size) {
  Expect(Ingame()._CurrentGameState == eGameState::Ingame,
         fmt::format("The run left its play for state {}, after {} kills", static_cast<int>(Ingame()._CurrentGameState),
                     Ingame()._CurrentKillEnemyCount));
  const Vec2 centre = PlayerManager::getInstance().GetPlayerPosition();
  // A larger crowd is left alone. spawned_ runs on across calls, so kinds keep rotating: with two
  // kinds and size 3, the first three germs take kinds 0, 1, 0 and places 0, 1, 2, and a later
  // replacement takes kind 1 at place 0.
  for (int count = Enemies().GetRemainEnemy(); count < size; ++count, ++spawned_) {
    const int kind = kinds_[static_cast<size_t>(spawned_) % kinds_.size()];
    const Vec2 place = centre + SpiralPlace(spawned_ % size, kCrowdSpacing);
    Expect(Enemies().AddEnemy(place, kind, kCrowdHp, kCrowdPower, kCrowdSpeed, kTracking, kCrowdWeight, false, 0, 0),
           fmt::format("The germ {} cannot be spawned", kind));
  }
}

std::vector<double> CrowdedRun::Play(int size, int frames) {
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    KeepCrowd(size);
    // The clock starts after the top-up, so spawning is not part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    game_.Step();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    times.push_back(taken.count());
  }
  // Looks at every error since the game was made, including those a test declared as expected.
  if (!game_.errors().empty()) throw std::runtime_error("The run logged: " + game_.errors().front());
  return times;
}

void CrowdedRun::LayOutCrowdInView() {
  const CameraManager& camera = CameraManager::getInstance();
  const Rect view = Rect::Around(camera._CameraPosition(), {camera._Width(), camera._Height()});
  const std::vector<EnemyBase*> crowd = Enemies().GetEnemies();
  // Picks a column count that makes the cells about square. For 100 germs in a view of 9 by 16,
  // the root of 56.25 is 7.5, so 8 columns and 13 rows.
  const int columns = CeilToInt(std::sqrt(float(crowd.size()) * view.Size().x / view.Size().y));
  const int rows = CeilToInt(float(crowd.size()) / float(columns));
  for (size_t i = 0; i < crowd.size(); ++i) {
    const float column = float(static_cast<int>(i) % columns), row = float(static_cast<int>(i) / columns);
    // The half puts each germ in the middle of its cell, away from the view's edges.
    crowd[i]->node().SetWorldPosition(view.At({(column + 0.5f) / float(columns), (row + 0.5f) / float(rows)}));
  }
  const auto inView = std::ranges::count_if(crowd, [&](const EnemyBase* enemy) {
    return enemy->node().IsShown() && view.Contains(enemy->node().WorldPosition());
  });
  Expect(inView == std::ssize(crowd), fmt::format("Only {} of {} germs are in view", inView, crowd.size()));
}

// Rounding hides differences below the printed digits, so equal digests mean equal to four
// decimals in place and one in hit points.
std::string CrowdedRun::CrowdDigest() const {
  std::string digest;
  for (const EnemyBase* enemy : Enemies().GetEnemies()) {
    const Vec2 at = enemy->Position();
    digest += fmt::format("{} {:.4f} {:.4f} {:.1f}\n", enemy->_Index, at.x, at.y, enemy->_NowHp);
  }
  return digest;
}

}  // namespace pellido
