/*
 * Starts a plain game and snaps the splash after one second.
 */
#include "gallery/gallery.h"

namespace pellido {

TEST(Gallery, Splash) {
  Game game;
  game.RunFor(1);
  Snap(game, "Splash");
}

}  // namespace pellido
