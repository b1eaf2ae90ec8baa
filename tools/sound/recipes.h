// Every sound of the game, by the key that the game plays it by, with the recipe that makes it.
#pragma once

#include <string_view>
#include <vector>

#include "sound/synth.h"

namespace soundgen {

struct Recipe {
  std::string_view key;
  Track (*make)();
};

// Interface sounds, the lobby, the story and the event board.
std::vector<Recipe> LobbyEffects();
// The prologue: the basement, the torch, the reboot, the registration.
std::vector<Recipe> PrologEffects();
// Weapons, hits, pickups and the rest of a run.
std::vector<Recipe> BattleEffects();
// The germs' attacks.
std::vector<Recipe> EnemyEffects();
// The two looping tunes.
std::vector<Recipe> Tunes();

// All of them, in that order.
const std::vector<Recipe>& Recipes();

}  // namespace soundgen
