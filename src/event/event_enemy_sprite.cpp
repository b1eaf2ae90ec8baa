/*
 * Turns a fixed table of shapes into sprite sets, built together on first use and kept from then
 * on. Each set spans a rectangle of cells, and its numbered sprite names are dealt row by row to
 * the cells not listed as empty. Asking for an empty cell, a cell outside the rectangle or an
 * unknown index gives an empty result.
 */
#include "event/event_enemy_sprite.h"

#include <fmt/format.h>

#include <algorithm>

namespace pellido {
namespace {

struct Shape {
  int index, width, height;
  std::vector<SaveVector2> empty;  // cells of the rectangle the germ does not fill
};

// Germ kind k is enemy k * 1000 + 1; the reward strip shows kind k's face.
const Shape kShapes[] = {
    {1001, 1, 1, {}},
    {2001, 1, 2, {}},
    {3001, 2, 1, {}},
    {4001, 2, 2, {}},
    {5001, 2, 3, {{1, 2}}},                          // an L
    {6001, 3, 2, {{0, 1}, {2, 1}}},                  // a T
    {7001, 3, 3, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},  // a plus
};

EventEnemySprite Build(const Shape& shape) {
  EventEnemySprite set;
  set._Index = shape.index;
  set._Size = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
  set._NullSpriteList = shape.empty;
  // The L has 2 * 3 - 1 = 5 drawn cells, named event/enemy5001_0 to event/enemy5001_4. Empty cells
  // must be distinct and inside the rectangle for this count to hold.
  const int drawn = shape.width * shape.height - static_cast<int>(shape.empty.size());
  for (int n = 0; n < drawn; ++n) set._EnemySpriteList.push_back(fmt::format("event/enemy{}_{}", shape.index, n));
  // Reads the size, empty cells and names, so it comes after them.
  set.CreateSprite();
  return set;
}

}  // namespace

void EventEnemySprite::CreateSprite() {
  const int width = GetSizeX(), height = GetSizeY();
  // Indexed by x first, then y.
  _EnemySprite.assign(std::max(width, 0), std::vector<std::optional<std::string>>(std::max(height, 0)));
  size_t next = 0;
  for (int j = 0; j < width * height; ++j) {
    const int x = j % width, y = j / width;
    // An empty cell uses up no name. In the T, the row y = 0 takes names 0 to 2 and the cell (1,
    // 1) takes name 3.
    if (!IsNullSprite(x, y) && next < _EnemySpriteList.size()) _EnemySprite[x][y] = _EnemySpriteList[next++];
  }
}

bool EventEnemySprite::IsNullSprite(int x, int y) const {
  return std::ranges::any_of(_NullSpriteList, [&](const SaveVector2& cell) {
    // Exact comparison works because the cells are small whole numbers, which a float holds
    // exactly.
    return cell.x == static_cast<float>(x) && cell.y == static_cast<float>(y);
  });
}

std::optional<std::string> EventEnemySprite::GetSprite(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(_EnemySprite.size()) || y >= static_cast<int>(_EnemySprite[x].size()))
    return std::nullopt;
  return _EnemySprite[x][y];
}

const std::vector<EventEnemySprite>& EventEnemySprite::All() {
  static const std::vector<EventEnemySprite> sets = [] {
    std::vector<EventEnemySprite> built;
    for (const Shape& shape : kShapes) built.push_back(Build(shape));
    return built;
  }();
  return sets;
}

const EventEnemySprite* EventEnemySprite::Find(int index) {
  const auto& sets = All();
  const auto found = std::ranges::find(sets, index, &EventEnemySprite::_Index);
  // Points into the static list, which does not change once built, so the pointer stays valid.
  return found == sets.end() ? nullptr : &*found;
}

}  // namespace pellido
