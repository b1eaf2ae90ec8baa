// A real run of floor 1, started from the lobby's Start button, with weapons held at their highest ordinary perk level
// and a crowd of germs of every kind kept at a chosen size round the character. The character is invincible and the
// germs nearly so, so that neither a death nor a level-up ends the crowd's press: the benchmarks time its frames, and a
// test holds what it plays to the same seed.
#pragma once

#include "support/game.h"
#include "support/lobby_stage.h"  // the way from a new guest to the run

namespace pellido {

// A sunflower's spiral: evenly packed places round the origin, the first nearest.
Vec2 SpiralPlace(int index, float spacing);

class CrowdedRun {
 public:
  // Every weapon kind that the character carries, unless `weapons` names some.
  explicit CrowdedRun(uint64_t seed = 1, std::vector<std::string> weapons = {});

  Game& game() { return game_; }

  // Adds germs round the character until there are `size`, which is where a crowd stays: none dies of its hits.
  void KeepCrowd(int size);
  // Frames of play with the crowd topped up before each; the time of each frame, without drawing, in milliseconds.
  std::vector<double> Play(int size, int frames);
  // Lays the crowd out over the view, in rows, for a picture with every germ in sight.
  void LayOutCrowdInView();
  // Throws unless every weapon held has fired.
  void CheckEveryWeaponFires() const;
  // Where every germ is and what it has left, in the registry's order.
  std::string CrowdDigest() const;

 private:
  std::vector<std::string> weapons_;
  Game game_;
  std::vector<int> kinds_;  // every enemy index that has a recipe
  int spawned_ = 0;
};

}  // namespace pellido
