/*
 * Joins the lists of recipes on the first call and returns that same list by reference ever after.
 */
#include "sound/recipes.h"

namespace soundgen {

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> all = [] {
    std::vector<Recipe> recipes = LobbyEffects();
    for (auto part : {PrologEffects(), BattleEffects(), EnemyEffects(), Tunes()})
      recipes.insert(recipes.end(), part.begin(), part.end());
    return recipes;
  }();
  return all;
}

}  // namespace soundgen
