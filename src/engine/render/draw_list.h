// One frame as textured triangles in pixels, y down, grouped into draw calls. The window hands it to the GPU; tests
// rasterise it in memory.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

struct Texture {
  struct Area {
    int x, y, width, height;
  };

  Bitmap bitmap;
  std::vector<Area> changes;   // not yet uploaded
  std::shared_ptr<void> copy;  // the window's, freed with the texture
};

struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 uv;
};

struct DrawList {
  struct Call {
    Texture* texture;
    Rect clip;
    size_t firstVertex;
    size_t vertexCount;
  };

  int width = 0, height = 0;
  Color background = kBlack;
  std::vector<Vertex> vertices;
  std::vector<Call> calls;
};

Pixel ToPixel(Color color);
// What the GPU would show: bilinear sampling and ordinary alpha blending.
Bitmap Rasterize(const DrawList& list);

}  // namespace engine
