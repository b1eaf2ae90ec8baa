// Turns the scene into a DrawList: the world through the camera first, then the canvases.
#pragma once

#include "engine/render/atlas.h"

namespace engine {

class Renderer {
 public:
  // The canvas is fitted into the frame and centred. The list is valid until the next call.
  const DrawList& Draw(int width, int height);

  static Affine CanvasToPixels(int width, int height);

 private:
  DrawList list_;
  // Kept apart so that a battle's pictures share a page however many screens were seen before it.
  Atlas worldAtlas_, canvasAtlas_;
};

}  // namespace engine
