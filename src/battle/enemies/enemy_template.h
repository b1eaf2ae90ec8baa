// The recipe of one enemy kind: which EnemyBase it is, how it looks and how big its body is.
// The recipes themselves, one per enemy index, are in enemy_templates.cpp.
#pragma once

#include <span>
#include <string_view>

#include "foundation/engine.h"

namespace pellido {

class EnemyBase;

struct EnemyTemplate {
  // "<Index>_<Kind>": the number before the first "_" is the enemy index of the "Enemy" table.
  std::string_view name;
  EnemyBase& (*takeFromPool)(const EnemyTemplate&, Node& parent);
  // The pictures "enemy/<look>" and "enemy/<look>_boss"; a kind that turns to its course has "_body" pictures and
  // an upright face apart.
  std::string_view look;
  std::string_view motion = "enemy";  // the body's animator
  bool turnsBody = false;
  int colorNumber = 1;   // 1 to 9; a boss draws with 0
  float radius = 0.45f;  // of the body at scale 1
  Color popColor;        // the burst at its death

  EnemyBase& Spawn(Node& parent) const { return takeFromPool(*this, parent); }
};

// Every enemy kind, in the order of the enemy indexes.
std::span<const EnemyTemplate> EnemyTemplates();

}  // namespace pellido
