#include "event/event_surgery_method.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {
namespace {

int DrawFrom(const std::vector<int>& list) {
  return list.empty() ? 0 : list[Rng().Range(0, static_cast<int>(list.size()))];
}

bool Covers(const EventEnemyPosition& enemy, int x, int y) {
  const auto left = static_cast<int>(enemy.Position.x), top = static_cast<int>(enemy.Position.y);
  return x >= left && x < left + static_cast<int>(enemy.Size.x) && y >= top && y < top + static_cast<int>(enemy.Size.y);
}

}  // namespace

std::vector<EventTileMapDepth> EventSurgeryMethod::CreateTileMap(int stageIndex) {
  const EventSurgeryData& stage = DataManager::getInstance()._DicEventSurgeryData.At(stageIndex);
  const int width = stage.Depth_Width, height = stage.Depth_Height;
  const std::vector<int>* layers[kMaxDepth] = {&stage.TileDepth_1(), &stage.TileDepth_2(), &stage.TileDepth_3(),
                                               &stage.TileDepth_4(), &stage.TileDepth_5()};
  std::vector<EventTileMapDepth> board(std::max(width, 0), EventTileMapDepth(std::max(height, 0)));
  for (int depth = 1; depth <= kMaxDepth; ++depth) {
    const int count = DrawFrom(*layers[depth - 1]);
    if (count <= 0) break;  // a deeper layer draws only from this one, so it stays empty too
    int candidates = 0;
    for (const auto& column : board) candidates += static_cast<int>(std::ranges::count(column.Depth, depth - 1));
    std::vector<char> raised(candidates, false);
    std::fill_n(raised.begin(), std::min(count, candidates), true);
    Rng().Shuffle(raised);
    // Row by row, the i-th cell of the layer above goes one deeper when its flag is set.
    int found = 0;
    for (int cell = 0; cell < width * height; ++cell) {
      int& cellDepth = board[cell % width].Depth[cell / width];
      if (cellDepth == depth - 1 && raised[found++]) cellDepth = depth;
    }
  }
  return board;
}

std::vector<EventEnemyPosition> EventSurgeryMethod::CreateEnemyMap(int stageIndex) {
  const DataManager& tables = DataManager::getInstance();
  const EventSurgeryData& stage = tables._DicEventSurgeryData.At(stageIndex);
  const auto& board = GameDataManager::getInstance()._EventSaveData.SurgeryTileMap;
  const int width = stage.Depth_Width, height = stage.Depth_Height;
  const auto capacity = [&](int id) {
    const EventSurgeryEnemyData* row = tables._DicEventSurgeryEnemyData.Find(id);
    return row ? row->GetCapacity() : 0;
  };
  std::vector<int> ids = stage.RewardBoxIndexList();
  std::ranges::stable_sort(ids, std::greater<>(), capacity);

  std::vector<EventEnemyPosition> placed;
  for (int id : ids) {
    const EventSurgeryEnemyData* row = tables._DicEventSurgeryEnemyData.Find(id);
    if (!row) continue;
    std::vector<int> layers;
    if (std::ranges::find(stage.RewardBoxDepth_0(), id) != stage.RewardBoxDepth_0().end()) layers.push_back(0);
    if (std::ranges::find(stage.RewardBoxDepth_1(), id) != stage.RewardBoxDepth_1().end()) layers.push_back(1);
    if (layers.empty() || row->Width > width || row->Height > height) continue;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
      const int layer = DrawFrom(layers);
      const int x = Rng().Range(0, width - row->Width + 1), y = Rng().Range(0, height - row->Height + 1);
      const auto blocked = [&] {
        for (int dx = 0; dx < row->Width; ++dx) {
          for (int dy = 0; dy < row->Height; ++dy) {
            if (board[x + dx].Depth[y + dy] < layer) return true;
            for (const auto& other : placed) {
              if (other.Depth == layer && Covers(other, x + dx, y + dy)) return true;
            }
          }
        }
        // Enemies of the two layers may overlap, but never at the first cell.
        return std::ranges::any_of(placed,
                                   [&](const auto& other) { return other.Depth != layer && Covers(other, x, y); });
      };
      if (blocked()) continue;
      placed.emplace_back(id, layer, static_cast<float>(row->Width), static_cast<float>(row->Height),
                          static_cast<float>(x), static_cast<float>(y));
      break;
    }
  }
  return placed;
}

}  // namespace pellido
