// A picture in the world, at its own size around its own pivot. On a canvas, use Image.
#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

// A graphic that shows one sprite; what animation clips swap and flash.
class SpriteGraphic : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  float flash = 0;  // 1 is a pure white silhouette

  void SetSprite(std::string_view key) { sprite = GetSprite(key); }
};

class SpriteRenderer : public SpriteGraphic {
 public:
  explicit SpriteRenderer(std::string_view key = {}, Color tint = kWhite);

  bool flipX = false;

  void Draw(Painter& painter) const override;
};

}  // namespace engine
