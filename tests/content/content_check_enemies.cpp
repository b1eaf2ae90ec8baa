// What the enemies need of their rows: a recipe and pictures for every kind, a portrait for every boss, values that
// keep their skills alive, and a removal distance that never takes a group that has only just arrived.
#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/run/camera_manager.h"
#include "content/content_check.h"
#include "engine/core/assets.h"
#include "foundation/data/enemy_data.h"

namespace pellido {
namespace {

int LeadingNumber(std::string_view name) { return std::stoi(std::string(name.substr(0, name.find('_')))); }

constexpr int kAccelerator = 10004, kRush = 10003;

}  // namespace

void ContentCheck::CheckEnemies() {
  std::set<int> recipes;
  for (const EnemyTemplate& recipe : EnemyTemplates()) {
    const int index = LeadingNumber(recipe.name);
    recipes.insert(index);
    if (!store_._DicEnemyData.Contains(index)) Fail("Enemy", index, "Index", "a kind has no Enemy row");
    const std::string look = "enemy/" + std::string(recipe.look);
    const std::string body = recipe.turnsBody ? "_body" : "";
    RequirePicture("Enemy", index, "Index", look + body);
    RequirePicture("Enemy", index, "Index", look + "_boss" + body);
  }
  for (const auto& [key, row] : store_._DicEnemyData) {
    if (!recipes.contains(key)) Fail("Enemy", key, "Index", "no enemy kind has this index");
    if (row.BossSkillCount < 0 || row.BossSkillCount > 3) Fail("Enemy", key, "BossSkillCount", "from 0 to 3");
    if (row.MoveSpeed <= 0 || row.BossMoveSpeed <= 0) Fail("Enemy", key, "MoveSpeed", "an enemy that never moves");
    // The speed toggle's period, and the missiles' lifetime, or they switch every frame and vanish at birth.
    if (key == kAccelerator && (row.Param01 <= 0 || row.BossParam01 <= 0))
      Fail("Enemy", key, "Param01", "the speed toggle needs a period");
    if (key == kRush && row.BossSkillCount >= 3 && row.BossParam10 <= 0)
      Fail("Enemy", key, "BossParam10", "the missiles need a lifetime");
  }
  std::set<int> portraits;
  for (const EnemyManager::EnemySkeleton& portrait : EnemyManager::Portraits()) {
    portraits.insert(LeadingNumber(portrait.name) + 10000);
    if (!engine::Assets::Exists("anim/" + std::string(portrait.key) + ".json"))
      Fail("Enemy", LeadingNumber(portrait.name) + 10000, "Index", "no portrait anim/" + std::string(portrait.key));
  }
  const float destroy = store_._GlobalConfigData.DestroyEnemyDistance;
  const float range = store_._GlobalConfigData.SpawnEnemyGroupRange;
  for (const auto& [key, row] : store_._DicFloorData) {
    for (const FloorEnemyData& boss : row.BossList()) {
      if (!portraits.contains(boss.Index)) Fail("Floor", key, "BossDex", "a boss without a portrait for the HUD");
    }
    // A group's farthest member, against the distance at which enemies are removed; the camera stands its depth in
    // front of the floor.
    const float height = 2 * row.Zoom, width = height * (kCanvasSize.x / kCanvasSize.y);
    const float farX = width / 1.5f + 2 + range, farY = height / 1.5f + 2 + range;
    const float reach = row.Zoom + destroy;
    const float depth = CameraManager::kDepth;
    if (reach * reach - depth * depth <= farX * farX + farY * farY)
      Fail("Floor", key, "Zoom", "a group may spawn beyond the removal distance and vanish at once");
  }
}

}  // namespace pellido
