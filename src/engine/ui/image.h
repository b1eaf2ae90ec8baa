// A picture filling its node's rectangle: stretched, fitted, nine-sliced (when the sprite has borders) or tiled.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace engine {

enum class SpriteLook;

class Image : public SpriteGraphic {
 public:
  enum class Mode { Fit, Stretch, Tile };
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

  explicit Image(std::string_view key = {}, Color tint = kWhite);
  // A flat rectangle, with round corners if given a radius.
  explicit Image(Color tint, float cornerRadius = 0);

  // Fit keeps the picture's proportions. Sliced sprites and flat rectangles always fill the node.
  Mode mode = Mode::Fit;
  float pictureScale = 1;  // of a sliced sprite's borders, or of a tile
  Vec2 tileOffset;
  // Only this share is drawn.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool grey = false;

  Image& SetNativeSize();
  void Draw(Painter& painter) const override;
  // The picture's shape in one colour, for effects drawn over it.
  void DrawSilhouette(Painter& painter, Color tint) const;

 private:
  void DrawAs(Painter& painter, Color tint, SpriteLook look) const;
  void DrawWhole(Painter& painter, Color tint, SpriteLook look) const;
};

// Sweeps a band of light over the Image on its node, again and again, on unscaled time.
class Shine : public Graphic {
 public:
  Shine();

  float sweepSeconds = 0.7f;
  float pauseSeconds = 1.1f;

  void Draw(Painter& painter) const override;
};

}  // namespace engine
