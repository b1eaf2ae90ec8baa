/*
 * Brings enemies into the battle, steps and removes them, and offers aiming and mass effects over
 * the whole crowd. A spawn request starts a coroutine that waits, picks one entry of the wave's
 * row and a place outside the view, and adds members one by one through AddEnemy. Hanging from
 * _EnemyParent is what makes an enemy take part: loops run over a snapshot of its children and
 * often check the parent again, because a step or a blow can move others away. A boss needs two
 * calls in order, SpawnBossEnemy, which hides that parent, and BossEffect, which lands the boss
 * and shows the parent again.
 */
#include "battle/enemies/enemy_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kMemberSpacing = 0.2f;  // seconds between the members of a group, so that they trickle in
// Compared with squared lengths, so 100 means a reach of 10 units without taking a root.
constexpr float kAimRadiusSquared = 100;
// The arena is far larger than the view, so a place inside it turns up within a few draws.
constexpr int kPlaceDraws = 32;
constexpr float kCentreScatter = 2;
// Dividing by 1.5 gives two thirds of the view, while its edge is only half of it away. With a
// view 12 high the edge is at 6 and a centre lands at 8 or more, before the scatter of up to 2.
constexpr float kViewToCentre = 1.5f;  // a centre lies this fraction of the view's size from the player
constexpr float kBossEntranceScale = 4, kBossEntranceTime = 3;
constexpr float kBossLandShakePower = 0.25f, kBossLandShakeTime = 0.3f;
constexpr float kBossBombScatter = 1;
// Added to a portrait's number to form its key, so "3_Rush" is found under 10003.
constexpr int kPortraitIndexBase = 10000;
// Without a camera (the battle's own tests) the view is the basic zoom at the canvas's shape.
constexpr float kFallbackZoom = CameraManager::ZOOM_INGAME_BASIC;

// The number before the first "_" of a name.
int LeadingNumber(std::string_view name) {
  // Without an underscore find gives npos, and substr then takes the whole name.
  const std::string_view piece = name.substr(0, name.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
  // The end check refuses a piece that only starts with digits: "10_SelfHeal" gives 10, but
  // "10a_SelfHeal" throws, and so does an empty piece.
  if (error != std::errc{} || end != piece.data() + piece.size()) {
    throw std::invalid_argument(Format("the name {0} does not begin with a number", name));
  }
  return number;
}

const std::vector<EnemyManager::EnemySkeleton> kPortraits{
    {"1_Basic", "enemy_portrait_basic"},   {"2_Straight", "enemy_portrait_straight"},
    {"3_Rush", "enemy_portrait_rush"},     {"4_Accelerator", "enemy_portrait_accelerator"},
    {"5_Rotate", "enemy_portrait_rotate"}, {"6_Spin", "enemy_portrait_spin"},
    {"7_Expand", "enemy_portrait_expand"}, {"8_Bomb", "enemy_portrait_bomb"},
    {"9_Cloud", "enemy_portrait_cloud"},   {"10_SelfHeal", "enemy_portrait_self_heal"},
    {"11_Slow", "enemy_portrait_slow"},    {"12_Web", "enemy_portrait_web"},
};

Vec2 PlayerPosition() {
  const PlayerManager* players = PlayerManager::FindInstance();
  return players ? players->GetPlayerPosition() : Vec2{};
}

// Spawning compares this before and after its waits to notice that the wave has changed; without a
// run it stays 0, so the comparison still holds.
int CurrentWave() {
  const IngameManager* ingame = IngameManager::FindInstance();
  return ingame ? ingame->_CurrentWaveIndex : 0;
}

// No run manager counts as a run in progress, so groups can spawn without one.
bool IsRunGoing() {
  const IngameManager* ingame = IngameManager::FindInstance();
  return !ingame || ingame->IsGameRoutine();
}

EnemyBase* EnemyOf(Node* node) { return node ? node->Get<EnemyBase>() : nullptr; }

// The weighted pick, by position, since a wave entry has no empty value. Null for an empty list.
const FloorEnemyData* PickEntry(const std::vector<FloorEnemyData>& entries, const std::vector<int>& weights) {
  // The draw is made over 0 to n-1 with the weights in the same order as the entries. The result
  // points into the caller's list and is valid only as long as that list is.
  std::vector<int> positions(entries.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
  if (positions.empty()) return nullptr;
  return &entries[static_cast<size_t>(Utilities::GetRandomItem(positions, weights))];
}

}  // namespace

const std::vector<EnemyManager::EnemySkeleton>& EnemyManager::Portraits() { return kPortraits; }

EnemyManager::EnemyManager()
    : _EnemyTemplateList(EnemyTemplates()),
      _EnemySkeletonList(kPortraits),
      _EnemyParent(node().AddChild("Enemies")),
      dying_(node().AddChild("Dying")) {
  // The dictionary keeps pointers to the list's own elements, so the list must not be changed
  // while the dictionary is in use.
  std::vector<const EnemyTemplate*> recipes;
  for (const EnemyTemplate& recipe : _EnemyTemplateList) recipes.push_back(&recipe);
  _DicEnemyTemplate =
      Utilities::ToDic(recipes, [](const EnemyTemplate* recipe) { return LeadingNumber(recipe->name); });
  _DicEnemySkeleton = Utilities::ToDic(_EnemySkeletonList, [](const EnemySkeleton& skeleton) {
    return LeadingNumber(skeleton.name) + kPortraitIndexBase;
  });
}

// --- Counting and the boss.

float EnemyManager::GetRemainBossHp() const {
  // A fraction, not an amount: 250 of 1000 hit points gives 0.25. No boss also reads as 0.
  const EnemyBase* boss = GetBoss();
  return boss ? boss->_NowHp / boss->_OverallHp : 0;
}

Vec2 EnemyManager::GetPositionBoss() const {
  const EnemyBase* boss = GetBoss();
  return boss ? boss->Position() : Vec2{};
}

int EnemyManager::GetIndexBoss() const {
  const EnemyBase* boss = GetBoss();
  return boss ? boss->_Index : 0;
}

// Expects the portrait key and not the enemy index: 10003 finds the rush portrait, while 3 finds
// none and gives an empty view.
std::string_view EnemyManager::GetBossSkeleton(int index) const {
  const EnemySkeleton* skeleton = _DicEnemySkeleton.Find(index);
  return skeleton ? skeleton->key : std::string_view{};
}

// The pointers are copied out first, so children may leave or join while a caller loops.
// Membership goes by parent alone; a caller that must leave out the dead checks _IsDead itself.
std::vector<EnemyBase*> EnemyManager::GetEnemies() const {
  std::vector<EnemyBase*> enemies;
  for (Node* child : _EnemyParent.Children()) {
    if (EnemyBase* enemy = EnemyOf(child)) enemies.push_back(enemy);
  }
  return enemies;
}

// --- Each frame and upkeep.

void EnemyManager::GameRoutine() {
  // A hidden parent means a boss has yet to land, and until then nobody steps.
  if (_EnemyParent.ChildCount() == 0 || !_EnemyParent.IsShown()) return;
  // An enemy may leave, die into halves or take others with it meanwhile: only those still here step.
  for (EnemyBase* enemy : GetEnemies()) {
    if (enemy->node().parent() == &_EnemyParent) enemy->GameRoutine();
  }
}

void EnemyManager::CheckRemove() {
  const CameraManager* camera = CameraManager::FindInstance();
  const float zoom = camera ? camera->_CameraOrthographic() : kFallbackZoom;
  const Vec2 at = camera ? camera->_CameraPosition() : PlayerPosition();
  // The zoom is half the view's height, so the removal distance grows as the camera zooms out and
  // enemies are not taken from inside a wider view.
  const float distance = zoom + DataManager::getInstance()._GlobalConfigData.DestroyEnemyDistance;
  for (EnemyBase* enemy : GetEnemies()) {
    if (enemy->node().parent() == &_EnemyParent) enemy->CheckRemove(at, distance);
  }
}

void EnemyManager::ResetEnemy() { _EnemyParent.Show(); }

// --- Spawning.

void EnemyManager::SpawnEnemy(int min, int max, float delay) {
  // Only an early way out: several groups may be waiting at once, so SpawnGroup checks the cap
  // again before each member.
  if (GetRemainEnemy() >= DataManager::getInstance()._GlobalConfigData.MaxSpawnEnemyCount) return;
  Start(SpawnGroup(min, max, delay));
}

Routine EnemyManager::SpawnGroup(int min, int max, float delay) {
  // Read before the delay, so that a group asked for in one wave never appears in the next.
  const int wave = CurrentWave();
  co_await Seconds(delay);
  if (CurrentWave() != wave) co_return;
  const DataManager& data = DataManager::getInstance();
  const int cap = data._GlobalConfigData.MaxSpawnEnemyCount;
  const float range = data._GlobalConfigData.SpawnEnemyGroupRange;
  const FloorData* row = data.GetFloorData();
  if (!row || row->EnemyList().empty()) co_return;
  // One draw serves the whole group, so its members are all of one kind. PickEntry gives null only
  // for an empty list, which the line above has ruled out.
  const FloorEnemyData kind = *PickEntry(row->EnemyList(), row->EnemyPercentageList());
  const std::optional<Vec2> centre = GroupCentre();
  if (!centre) co_return;
  // The integer Range leaves out its upper end: min 3 and max 6 give 3, 4 or 5 members.
  const int count = Rng().Range(min, max);
  for (int member = 0; member < count; ++member) {
    // Checked anew for each member, since the run, the wave and the number of enemies can all
    // change during the pause between two of them.
    if (!IsRunGoing() || CurrentWave() != wave || GetRemainEnemy() >= cap) co_return;
    std::optional<Vec2> place;
    for (int draw = 0; draw < kPlaceDraws && !place; ++draw) {
      // Members fall in a square around the centre, up to the range away on each axis; a draw
      // outside the arena is thrown away.
      const Vec2 candidate = *centre + Vec2{Rng().Range(-range, range), Rng().Range(-range, range)};
      if (!BackgroundManager::IsBackgroundOverPosition(candidate)) place = candidate;
    }
    // With no valid place after all the draws the rest of the group is given up, not just this
    // member.
    if (!place) co_return;
    // A splitting member carries half the kind's hit points, and each of its halves a quarter.
    bool splits = false;
    // 1 lets each member split with an even chance, 2 makes all of them split, and other values
    // none.
    if (row->EnemyDivide == 1) {
      splits = Rng().Range(0, 2) == 0;
    } else if (row->EnemyDivide == 2) {
      splits = true;
    }
    // For a kind with 100 hit points a splitting member enters with 50.
    const float hp = splits ? kind.Hp * 0.5f : kind.Hp;
    // The size of 1 is what later makes the enemy divide. A null result ends the group, as the
    // next members would use the same index.
    if (!AddEnemy(*place, kind.Index, hp, kind.Power, kind.MoveSpeed, kind.Movement, kind.Weight, false, splits ? 1 : 0,
                  0)) {
      co_return;
    }
    co_await Seconds(kMemberSpacing);
  }
}

std::optional<Vec2> EnemyManager::GroupCentre() const {
  const CameraManager* camera = CameraManager::FindInstance();
  const float height = camera ? camera->_Height() : 2 * kFallbackZoom;
  // Without a camera the width follows from the height and the canvas's proportions.
  const float width = camera ? camera->_Width() : height * (kCanvasSize.x / kCanvasSize.y);
  const Vec2 player = PlayerPosition();
  const auto sign = [] { return Rng().Range(0, 2) == 0 ? -1.f : 1.f; };
  for (int draw = 0; draw < kPlaceDraws; ++draw) {
    Vec2 offset;
    // One axis is always pushed past the edge of the view while the other runs free from the
    // middle outwards, so a centre is never in sight. The signs drawn below then choose the side.
    if (Rng().Range(0, 2) == 1) {  // above or below the view
      offset.x = Rng().Range(0.f, width / kViewToCentre) + Rng().Range(0.f, kCentreScatter);
      offset.y = height / kViewToCentre + Rng().Range(0.f, kCentreScatter);
    } else {  // left or right of it
      offset.x = width / kViewToCentre + Rng().Range(0.f, kCentreScatter);
      offset.y = Rng().Range(0.f, height / kViewToCentre) + Rng().Range(0.f, kCentreScatter);
    }
    offset.x *= sign();
    offset.y *= sign();
    const Vec2 centre = player + offset;
    if (!BackgroundManager::IsBackgroundOverPosition(centre)) return centre;
  }
  return std::nullopt;
}

void EnemyManager::SpawnBossEnemy() {
  const FloorData* row = DataManager::getInstance().GetFloorData();
  // A data fault that the content check keeps out of the game's tables; the stage then ends at once.
  if (!row || row->BossList().empty()) {
    Log::Warning("[Enemy] The boss stage of wave {0} has no boss", CurrentWave());
    return;
  }
  const FloorEnemyData boss = *PickEntry(row->BossList(), row->BossPercentageList());
  // Placed at the origin for now; BossEffect moves it to its landing point.
  _BossEnemy = AddEnemy({}, boss, true, 0, boss.Skill);
  // Nothing is drawn or stepped until the boss has landed.
  _EnemyParent.Hide();
}

void EnemyManager::BossEffect(bool isSmooth) {
  EnemyBase* boss = GetBoss();
  if (!boss) return;
  const CameraManager* camera = CameraManager::FindInstance();
  const Vec2 view = camera ? camera->_CameraPosition() : PlayerPosition();
  const float up = camera ? camera->_Up() : kFallbackZoom;
  // Halfway from the middle of the view to its top edge.
  const Vec2 landing = view + Vec2{0, up * 0.5f};
  boss->node().SetWorldPosition(landing);
  if (isSmooth) {
    ObjectManager* objects = ObjectManager::FindInstance();
    // The landing waits for the circle to run out, 3 seconds later; without the smooth entrance it
    // happens within this call.
    Warning::CreateWarningCircle(objects ? objects->_HitEffectParent : node(), landing, kBossEntranceScale,
                                 kBossEntranceTime, [this] { FinishBossEntrance(); });
  } else {
    FinishBossEntrance();
  }
}

void EnemyManager::FinishBossEntrance() {
  // Looked up again, because the boss may have gone while the warning was running.
  EnemyBase* boss = GetBoss();
  if (!boss) return;
  _EnemyParent.Show();
  boss->ResetAnimation();
  if (CameraManager* camera = CameraManager::FindInstance()) camera->Shake(kBossLandShakePower, kBossLandShakeTime);
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play("boom");
}

EnemyBase* EnemyManager::AddEnemy(Vec2 position, int index, float hp, float power, float moveSpeed, int movement,
                                  float weight, bool isBoss, int size, int skillActive) {
  // Gives null when the index has no template or SetEnemy refuses it, so callers must test the
  // result.
  const EnemyTemplate* const* recipe = _DicEnemyTemplate.Find(index);
  if (!recipe) {
    Log::Error("[Enemy] No template for enemy index {0}", index);
    return nullptr;
  }
  EnemyBase& enemy = (*recipe)->Spawn(_EnemyParent);
  Node& node = enemy.node();
  // A half of a split from an earlier life may still be drifting.
  KillTweens(node);
  node.name = Format("{0} ({1})", index, hp);
  node.SetWorldPosition(position);
  if (!enemy.SetEnemy(index, hp, power, moveSpeed, movement, weight, isBoss, size, skillActive)) {
    // Takes the rejected enemy out again, so that one not fully set up is never stepped or
    // counted.
    Despawn(node);
    return nullptr;
  }
  return &enemy;
}

EnemyBase* EnemyManager::AddEnemy(Vec2 position, const FloorEnemyData& data, bool isBoss, int size, int skillActive) {
  return AddEnemy(position, data.Index, data.Hp, data.Power, data.MoveSpeed, data.Movement, data.Weight, isBoss, size,
                  skillActive);
}

// --- Aiming.

float EnemyManager::GetRadiusEnemy() const {
  const Vec2 player = PlayerPosition();
  // The best distance starts at the limit and shrinks with each nearer enemy, so one at exactly 10
  // units is not chosen. The result is an angle, and 0 also stands for nobody in reach.
  float best = kAimRadiusSquared, angle = 0;
  for (const EnemyBase* enemy : GetEnemies()) {
    if (!enemy->node().IsShown()) continue;  // nor one waiting with a boss that has yet to land
    const float squared = (enemy->Position() - player).LengthSquared();
    if (squared < best && !enemy->_IsDead) {
      best = squared;
      angle = Utilities::GetAngle(player, enemy->Position());
    }
  }
  return angle;
}

std::vector<float> EnemyManager::GetRadiusEnemyList(int maxCount) const {
  const Vec2 player = PlayerPosition();
  const std::vector<EnemyBase*> enemies = GetEnemies();
  // Counted beforehand because enemies in line with the player share an angle: the random draws
  // below could never fill a list longer than the number of distinct angles.
  std::vector<float> distinct;
  for (const EnemyBase* enemy : enemies) {
    const float angle = Utilities::GetAngle(player, enemy->Position());
    if (std::ranges::find(distinct, angle) == distinct.end()) distinct.push_back(angle);
  }
  std::vector<float> angles;
  const auto enough = [&] {
    const size_t size = angles.size();
    // With five enemies, two of them in one line, and a maxCount of 6, the draws stop at 4 angles.
    // An empty field stops at once, before Range is asked for an index from nothing.
    return static_cast<int>(size) >= maxCount || size >= enemies.size() || size >= distinct.size();
  };
  while (!enough()) {
    const EnemyBase* enemy = enemies[Rng().Range(0, static_cast<int>(enemies.size()))];
    const float angle = Utilities::GetAngle(player, enemy->Position());
    // Exact comparison of floats works here, since the same positions go through the same
    // calculation each time.
    if (std::ranges::find(angles, angle) == angles.end()) angles.push_back(angle);
  }
  return angles;
}

// --- Mass effects.

void EnemyManager::ClearEnemy(bool isEffect, bool isDrop) {
  _BossEnemy = {};
  // A boss cleared before its entrance ended must not leave the next enemies hidden.
  _EnemyParent.Show();
  const std::vector<EnemyBase*> enemies = GetEnemies();
  // The plain clearing skips Dead and takes bosses too, so nothing divides or drops through it.
  if (!isEffect) {
    for (EnemyBase* enemy : enemies) {
      enemy->_IsDead = true;
      enemy->Destroy();
    }
    return;
  }
  // Bosses are passed over here. The others move to the dying node before Dead runs, which takes
  // them out of GetEnemies at once, and the false keeps them from dividing.
  for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
    if ((*enemy)->_IsBoss) continue;
    (*enemy)->node().SetParent(dying_);
    (*enemy)->Dead(false, isDrop);
  }
}

void EnemyManager::KillAll(std::string_view weapon, bool bosses) {
  // Enemies that join during the loop are not in this snapshot and go unhit; those that have left
  // it since are skipped by the parent check.
  const std::vector<EnemyBase*> enemies = GetEnemies();
  for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
    EnemyBase& target = **enemy;
    if (target._IsBoss != bosses || target.node().parent() != &_EnemyParent) continue;
    // Rounded up, so that fractional hit points cannot outlast the blow.
    target.Hit(weapon, std::ceil(target._OverallHp), eDamageHitType::Hit);
  }
}

void EnemyManager::EnemyBomb() { KillAll("EnemyBomb", false); }
void EnemyManager::EnemyAllKill() { KillAll("EnemyAllKill", false); }
void EnemyManager::EnemyBossKill() { KillAll("EnemyBossKill", true); }

void EnemyManager::BossBomb(float value) {
  const std::vector<EnemyBase*> enemies = GetEnemies();
  for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
    EnemyBase& boss = **enemy;
    if (!boss._IsBoss) continue;
    // The value is a percentage of the full hit points, not of those left: 5 on a boss of 1000
    // deals 50.
    boss.Hit("BossBomb", boss._OverallHp * value * 0.01f, eDamageHitType::Hit);
    const Vec2 scatter{Rng().Range(-kBossBombScatter, kBossBombScatter),
                       Rng().Range(-kBossBombScatter, kBossBombScatter)};
    if (ObjectManager* objects = ObjectManager::FindInstance()) objects->CreateExplosion(boss.Position() + scatter);
    // One boss at most is hit, the last among the children.
    return;
  }
}

void EnemyManager::AddCrowdControlAll(eCrowdControl type, float effectValue, float effectDelay, float overTime,
                                      eCrowdControlCondition condition) {
  for (EnemyBase* enemy : GetEnemies()) {
    // Bosses are affected as well; only enemies that left during the loop are passed over.
    if (enemy->node().parent() == &_EnemyParent) {
      enemy->AddCrowdControl(type, effectValue, effectDelay, overTime, condition);
    }
  }
}

}  // namespace pellido
