// A cut-out figure, from assets/anim/<key>.json:
//   {"folder": "robot/",
//    "parts": [{"name": "body", "y": 90, "sprite": "body"}, {"name": "hat", "parent": "body", "sprite": "hat", "z":
//    1}], "skins": {"default": {"hat": ""}, "chef": {"hat": "chef/hat"}}, "animations": {"Idle": <a Clip whose targets
//    are part names>}}
// A part also takes x, rotation, scale (or scaleX, scaleY) and alpha, and follows its parent, which comes earlier.
// Parts draw by z, then in order. A sprite name is looked up in the skin, then in the default skin, and otherwise is
// itself the picture; pictures lie under "folder", and an empty name shows nothing.
#pragma once

#include <array>
#include <map>

#include "engine/anim/clip.h"
#include "engine/render/sprite.h"

namespace engine {

struct SkeletonData {
  struct Part {
    int parent = -1;
    Vec2 position, scale{1, 1};
    float rotation = 0, alpha = 1;
    std::string sprite;
  };
  using Skin = std::map<std::string, const Sprite*, std::less<>>;

  std::vector<std::string> partNames;
  std::vector<Part> parts;
  std::vector<int> drawOrder;
  std::map<std::string, Skin, std::less<>> skins;  // each complete
  std::map<std::string, Clip, std::less<>> animations;

  // Throws FatalError for a missing or malformed file, or a missing picture.
  static const SkeletonData& Get(std::string_view key);
  // Throws std::exception for malformed data; pictures must exist.
  static SkeletonData Parse(const nlohmann::ordered_json& json);
};

}  // namespace engine
