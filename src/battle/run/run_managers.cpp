/*
 * Gives the enemies, the player and the run driver a child node each under the given root, in that
 * order.
 */
#include "battle/run/run_managers.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"

namespace pellido {

void AddRunManagers(Node& root) {
  root.AddChild("EnemyManager").Add<EnemyManager>();
  root.AddChild("PlayerManager").Add<PlayerManager>();
  root.AddChild("IngameManager").Add<IngameManager>();
}

}  // namespace pellido
