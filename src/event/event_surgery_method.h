// The rules of the event board, as operations on the current stage's saved board. Here: making a stage's board of
// buried layers and hiding its enemies in it.
#pragma once

#include <vector>

#include "event/event_save_data.h"

namespace pellido {

class EventSurgeryMethod {
 public:
  static constexpr int kMaxDepth = 5;
  static constexpr int kPlacementTries = 100;

  // W columns of H cells: each layer raises a random share of the cells of the layer above it.
  static std::vector<EventTileMapDepth> CreateTileMap(int stageIndex);
  // The stage's enemies, largest first, on the board already stored in the saved event state.
  static std::vector<EventEnemyPosition> CreateEnemyMap(int stageIndex);
};

}  // namespace pellido
