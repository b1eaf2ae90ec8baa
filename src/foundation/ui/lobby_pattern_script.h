// Drifts a tiled pattern diagonally, one tile every 1 / scrollSpeed seconds, behind the lobby's screens.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class LobbyPatternScript : public Component {
 public:
  explicit LobbyPatternScript(Image& image) : pattern(image) { SetTicking(true); }

  float scrollTime = 0;  // in tiles, from 0 to 1
  float scrollSpeed = 0.1f;
  Image& pattern;

 private:
  void OnTick() override;
};

}  // namespace pellido
