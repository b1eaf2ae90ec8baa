#include "battle/screens/hud_links.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>

#include "backend/user_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"

namespace pellido::HudLinks {
namespace {

// Enemy indices count from 10001 in this order of kinds; each kind has a portrait figure of its own.
constexpr int kFirstEnemyIndex = 10001;
constexpr std::array<std::string_view, 12> kEnemyKinds{"basic",  "straight", "rush",  "accelerator", "rotate", "spin",
                                                       "expand", "bomb",     "cloud", "self_heal",   "slow",   "web"};

// "PerformanceExp_Small" is drawn as "drop_performance_exp_small".
std::string DropKindKey(eDropItem type) {
  std::string key = "battle/drop_";
  const size_t start = key.size();
  for (const char letter : std::string_view(boost::describe::enum_to_string(type, ""))) {
    if (letter == '_') continue;
    if (std::isupper(static_cast<unsigned char>(letter)) && key.size() > start) key += '_';
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return key;
}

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

const Sprite* DropItemIcon(eDropItem type, const Item& item) {
  if (type == eDropItem::GetItem) return ObjectManager::GetItemIcon(item);
  if (type == eDropItem::None) return nullptr;
  return FindSprite(DropKindKey(type));
}

const Sprite* PerformanceIcon(int index, bool isSpecial) {
  if (isSpecial) {
    if (const Sprite* special = FindSprite(Format("perk/{0}_special", index))) return special;
  }
  if (const Sprite* normal = FindSprite(Format("perk/{0}", index))) return normal;
  return FindSprite("battle/perk_unknown");
}

}  // namespace pellido::HudLinks
