// The arena's floor as the player sees it: a tiled, tinted ground inside a rounded wall with posts at the corners,
// so that the edge reads at a glance and motion shows against the tiles.
#pragma once

#include "foundation/engine.h"

namespace engine {
class Image;
}

namespace pellido {

class ArenaGround : public Component {
 public:
  // `size` is the arena's, centred on the node.
  explicit ArenaGround(Vec2 size);

  Image& _Floor;
  // The ground's own tint and its tile; the wall keeps its colours on every floor.
  void SetGround(Color color, const Sprite* tile);

 private:
  void AddWall(Vec2 from, Vec2 to);
  void AddPost(Vec2 at);
};

}  // namespace pellido
