// A real run of floor 1, started from the lobby's Start button, with every weapon kind that the armoury lists held at
// its highest perk level, and a crowd of germs of every kind kept at a chosen size round the character. The character
// is made invincible and the germs nearly so, so that neither a death nor a level-up ends the crowd's press.
#pragma once

#include "support/game.h"

namespace bench {

// A new guest in the lobby, with the first visit's gifts collected.
void ComeHome(pellido::Game& game);
bool IsAtHome();
// From the lobby's Start button to the first frame of play.
void StartTheFloor(pellido::Game& game);

class CrowdedRun {
 public:
  CrowdedRun();

  pellido::Game& game() { return game_; }

  // Adds germs round the character until there are `size`, which is where a crowd stays: none dies of its hits.
  void KeepCrowd(int size);
  // The median of whole frames, without drawing, in milliseconds; the crowd is topped up between frames, untimed.
  double MedianFrameMilliseconds(int size, int warmFrames, int timedFrames);
  // Lays the crowd out over the view, in rows, and counts the draw calls of the frame that shows it.
  int DrawCallsWithCrowdInView(int size, int width, int height);
  // Throws unless every kind of weapon has fired.
  void CheckEveryWeaponFires() const;

 private:
  void ArmWithEveryWeapon();

  pellido::Game game_;
  std::vector<int> kinds_;  // every enemy index that has a recipe
  int spawned_ = 0;
};

}  // namespace bench
