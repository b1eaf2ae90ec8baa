// A picture: assets/art/<key>.svg, rasterised on demand at the size it is drawn. Its width and height are canvas
// units, and hundredths of a world unit. The <svg> element may carry data-pivot="x y" (in the picture's own
// coordinates; the centre by default) and data-slice="left top right bottom" (borders that do not stretch).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kSpriteUnitsPerWorldUnit = 100;

struct Sprite {
  std::string key;
  std::string svg;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Edges slice;

  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
  Rect RectAroundPivot() const { return {-size * pivot, size - size * pivot}; }
};

// White shapes for tinting, which need no file.
namespace Shapes {
inline constexpr std::string_view Square = "#square";
inline constexpr std::string_view Circle = "#circle";
inline constexpr std::string_view Rounded = "#rounded";  // sliced, with corners of kRoundedRadius
inline constexpr std::string_view Glow = "#glow";
inline constexpr float kRoundedRadius = 64;
}  // namespace Shapes

// Null when there is no such picture.
const Sprite* FindSprite(std::string_view key);
// Throws FatalError when there is none. The empty key gives null.
const Sprite* GetSprite(std::string_view key);

}  // namespace engine
