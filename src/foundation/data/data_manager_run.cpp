// The wave row of the run in progress. Apart from the rest of the store, since it reads the run driver.
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {

const FloorData* DataManager::GetFloorData() const {
  // The run driver is cached once a run has reached for it; before any run the current wave is the first.
  const IngameManager* run = AppState<InstanceOf<IngameManager>>().instance.Get();
  return GetFloorData(GameDataManager::getInstance().GetSelectedFloor(), run ? run->_CurrentWaveIndex : 1);
}

}  // namespace pellido
