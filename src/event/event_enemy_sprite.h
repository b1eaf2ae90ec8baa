// One hidden enemy's picture set on the board: its rectangle of cells, the cells that have no picture (they neither
// show nor keep the enemy hidden) and the pictures of the others in scan order. The board screen files one set per
// enemy id; the collection rule reads the same sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "event/event_save_data.h"

namespace pellido {

struct EventEnemySprite {
  int _Index = 0;
  SaveVector2 _Size;
  std::vector<SaveVector2> _NullSpriteList;
  std::vector<std::string> _EnemySpriteList;
  // [x][y]; empty where the cell has no picture.
  std::vector<std::vector<std::optional<std::string>>> _EnemySprite;

  void CreateSprite();
  bool IsNullSprite(int x, int y) const;
  std::optional<std::string> GetSprite(int x, int y) const;
  int GetSizeX() const { return static_cast<int>(_Size.x); }
  int GetSizeY() const { return static_cast<int>(_Size.y); }

  // The game's sets, built once: one per enemy row of the tables.
  static const std::vector<EventEnemySprite>& All();
  static const EventEnemySprite* Find(int index);
};

}  // namespace pellido
