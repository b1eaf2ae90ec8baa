// What a Graphic draws with. Coordinates are local to its node; the painter places, fades, clips and batches them.
#pragma once

#include <span>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace engine {

// Silhouette is the shape in white; Inverse is white wherever the shape is not.
enum class SpriteLook { Normal, Silhouette, Grey, Inverse };

struct PaintPoint {
  Vec2 position;
  Vec2 fraction;  // of the picture, y up
  Color color;
};

// The points p with Dot(normal, p) <= limit.
struct HalfPlane {
  Vec2 normal;
  float limit;
};

class Painter {
 public:
  Painter(DrawList& list, Atlas& atlas) : list_(list), atlas_(atlas) {}

  Affine transform;  // local to pixels
  Affine worldToPixels;
  float alpha = 1;
  Rect clip;                     // in pixels
  std::vector<HalfPlane> keeps;  // local: only what lies inside all of them is drawn

  Atlas& atlas() const { return atlas_; }
  bool IsVisible(const Rect& local) const { return transform.Bounds(local).Overlaps(clip); }

  // The sprite at a resolution that suits `unitsPerSpriteUnit` under the current transform.
  const AtlasRegion& RegionOf(const Sprite& sprite, float unitsPerSpriteUnit, SpriteLook look = SpriteLook::Normal);

  void DrawSprite(const Sprite& sprite, const Rect& place, Color color, SpriteLook look = SpriteLook::Normal);
  // The sprite, whitened by `flash` from 0 to 1.
  void DrawFlashed(const Sprite& sprite, const Rect& place, Color color, float flash);
  void DrawSliced(const Sprite& sprite, const Rect& place, float borderScale, Color color,
                  SpriteLook look = SpriteLook::Normal);
  void DrawTiled(const Sprite& sprite, const Rect& place, Vec2 tileSize, Vec2 offset, Color color,
                 SpriteLook look = SpriteLook::Normal);
  void DrawRect(const Rect& place, Color color);
  void DrawQuad(const AtlasRegion& region, const Rect& place, Color color, const Rect& part = {{0, 0}, {1, 1}});
  // Convex.
  void DrawPolygon(const AtlasRegion& region, std::span<const PaintPoint> points);

 private:
  void Emit(const AtlasRegion& region, std::span<const PaintPoint> points);

  DrawList& list_;
  Atlas& atlas_;
};

}  // namespace engine
