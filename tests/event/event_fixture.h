// A game with the shipped tables (or some replaced), a fresh saved state and a board to play on: the rules of the
// event board are tried here without its screens.
#pragma once

#include <map>

#include "engine/core/assets.h"
#include "event/event_surgery_method.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "support/game.h"

namespace pellido {

class EventGame : public Game {
 public:
  // `tables` replace the shipped ones of those names.
  explicit EventGame(std::map<std::string, std::string> tables = {}, uint64_t seed = 1) : Game(seed) {
    Node& holder = Scenes().PersistentRoot().AddChild("DataManager");
    DataManager& store = holder.Add<DataManager>();
    const TableSource shipped = DataManager::AssetTables();
    store.LoadTables([tables, shipped](std::string_view name) -> std::optional<std::string> {
      const auto found = tables.find(std::string(name));
      return found == tables.end() ? shipped(name) : found->second;
    });
    DataManager::_IsPulled() = true;
    holder.Add<GameDataManager>().GetGameDataAll();
  }

  DataManager& tables() { return DataManager::getInstance(); }
  GameDataManager& save() { return GameDataManager::getInstance(); }
  EventSaveData& event() { return save()._EventSaveData; }

  // Lays a board given row by row as digits (the first string is row 0), with these enemies, on stage `stage`.
  void SetBoard(int stage, const std::vector<std::string>& rows, std::vector<EventEnemyPosition> enemies = {}) {
    EventSaveData& state = event();
    state.CurrentEventSeason = stage / 1000;
    state.CurrentEventStage = stage;
    state.CurrentEventMovement = 0;
    state.MovementAdsCount = 0;
    state.CollectedRewardBox.clear();
    const int width = static_cast<int>(rows.front().size()), height = static_cast<int>(rows.size());
    state.SurgeryTileMap.assign(width, EventTileMapDepth(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) state.SurgeryTileMap[x].Depth[y] = rows[y][x] - '0';
    }
    state.SurgeryEnemy = std::move(enemies);
  }

  int Depth(int x, int y) { return EventSurgeryMethod::GetPositionDepth(x, y); }
};

// A stage row of a season-1 board, for tables written inline.
inline std::string StageRow(int index, int width, int height, const std::string& depths, const std::string& hidden,
                            const std::string& amounts, const std::string& depth0, const std::string& depth1,
                            int movement = 20) {
  std::string row = R"({"Index":)" + std::to_string(index) + R"(,"Status":1,"UnlockDay":0,"Level":1,"Movement":)" +
                    std::to_string(movement) + R"(,"AdsMovement":5,"Depth_Width":)" + std::to_string(width) +
                    R"(,"Depth_Height":)" + std::to_string(height);
  int layer = 1;
  size_t start = 0;
  // `depths` holds the five layers' lists separated by spaces.
  while (layer <= 5) {
    const size_t end = depths.find(' ', start);
    row += R"(,"Depth_)" + std::to_string(layer++) + R"(":")" + depths.substr(start, end - start) + "\"";
    start = end == std::string::npos ? depths.size() : end + 1;
  }
  row += R"(,"RewardBoxIndex":")" + hidden + R"(","RewardBoxAmount":")" + amounts + R"(","RewardDepth_0":")" + depth0 +
         R"(","RewardDepth_1":")" + depth1 + "\"}";
  return row;
}

}  // namespace pellido
