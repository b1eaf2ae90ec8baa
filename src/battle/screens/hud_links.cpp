#include "battle/screens/hud_links.h"

#include <array>

#include "backend/user_manager.h"
#include "battle/enemies/enemy_manager.h"

namespace pellido::HudLinks {
namespace {

// Enemy indices count from 10001 in this order of kinds; each kind has a portrait figure of its own.
constexpr int kFirstEnemyIndex = 10001;
constexpr std::array<std::string_view, 12> kEnemyKinds{"basic",  "straight", "rush",  "accelerator", "rotate", "spin",
                                                       "expand", "bomb",     "cloud", "self_heal",   "slow",   "web"};

}  // namespace

bool IsSignedIn() {
  const auto* user = Quenda::Auth::UserManager::Instance();
  return user && user->IsLoggedIn;
}

std::optional<BossView> Boss() {
  const EnemyManager* enemies = EnemyManager::FindInstance();
  if (!enemies || enemies->GetRemainBossHp() <= 0) return std::nullopt;
  // The registry does not tell its boss apart yet; until it does, the HUD shows the bar but points at nothing.
  return std::nullopt;
}

bool AreEnemiesShown() {
  const EnemyManager* enemies = EnemyManager::FindInstance();
  return enemies && enemies->node().IsShownSelf();
}

std::string BossSkeletonKey(int index) {
  const int kind = index - kFirstEnemyIndex;
  if (kind < 0 || kind >= static_cast<int>(kEnemyKinds.size())) return {};
  return "enemy_portrait_" + std::string(kEnemyKinds[static_cast<size_t>(kind)]);
}

}  // namespace pellido::HudLinks
