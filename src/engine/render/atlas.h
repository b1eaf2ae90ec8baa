// Packs pictures and glyphs into a few large textures as they are first drawn, so that a frame needs few draw calls.
#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {

struct AtlasRegion {
  Texture* texture = nullptr;  // null for an empty picture
  Rect uv;                     // min is the top-left corner
  Vec2 size;                   // in pixels
  Vec2 offset;                 // whatever the maker of the picture wants to remember

  // For a point given as a fraction of the picture, y up.
  Vec2 UvAt(Vec2 fraction) const { return uv.At({fraction.x, 1 - fraction.y}); }
};

class Atlas {
 public:
  struct Key {
    const void* source;
    uint64_t variant;

    bool operator==(const Key&) const = default;
  };

  const AtlasRegion* Find(Key key) const;
  const AtlasRegion& Add(Key key, const Bitmap& picture, Vec2 offset = {});
  // Between frames: starts afresh once too much has piled up. What is still in use comes back as it is drawn.
  void Trim();

 private:
  struct KeyHash {
    size_t operator()(Key key) const { return std::hash<const void*>()(key.source) ^ key.variant * 0x9E3779B97F4A7C15; }
  };
  struct Shelf {
    Texture* page;
    int top, height, used;
  };

  Texture& NewTexture(int width, int height);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<Key, AtlasRegion, KeyHash> regions_;
  std::list<Texture> textures_;
  std::vector<Shelf> shelves_;
  size_t pixelCount_ = 0;
  size_t workingSet_ = 0;
  bool justEmptied_ = false;
};

}  // namespace engine
