#include "foundation/ui/lobby_pattern_script.h"

namespace pellido {

// Scaled time, so the pattern holds still with everything else while a run is frozen.
void LobbyPatternScript::OnTick() {
  scrollTime += scrollSpeed * Time().delta;
  if (scrollTime >= 1) scrollTime -= 1;
  if (!pattern.sprite) return;
  const Vec2 tile = pattern.sprite->size * pattern.pictureScale;
  // The texture slides right and down, so the pattern seems to drift that way.
  pattern.tileOffset = Vec2{scrollTime, -scrollTime} * tile;
}

}  // namespace pellido
