// Vectors, rectangles, colours and the rounding rules shared by the whole engine.
// Everything is 32-bit and y points up. Angles are degrees: 0 is up, positive turns counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

// Unlike std::clamp the bounds may cross; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  // With crossed bounds, Clamp(5, 10, 0) gives 10, because 5 is below the low bound; Clamp(15, 10,
  // 0) gives 0.
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Unclamped, and exact at t = 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // The sum can miss `to` by a rounding error, hence the separate case for the end.
  return t == 1.f ? to : from + (to - from) * t;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyintf(value)); }
// Rounds towards minus infinity: -0.5 gives -1, where a plain cast would give 0.
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
// Rounds towards plus infinity: 1.2 gives 2 and -1.2 gives -1.
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// Wraps into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  // Multiplies axis by axis, as for a scale; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  constexpr bool operator==(const Vec2&) const = default;
  // Axis 0 is x, and any other number reads as y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  // Enough for comparing lengths, and it saves the square root.
  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // A zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    // Lengths up to 1e-5 count as zero too, which avoids dividing by almost nothing.
    return length > 1e-5f ? *this / length : Vec2{};
  }
  Vec2 Rotated(float degrees) const {
    // Positive degrees turn counter-clockwise: {0, 1} turned by 90 becomes {-1, 0}, so up turns to
    // the left.
    const float s = std::sin(degrees * kDegToRad), c = std::cos(degrees * kDegToRad);
    return {x * c - y * s, x * s + y * c};
  }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies counter-clockwise of a: {1, 0} with {0, 1} gives 1. It is zero for parallel
// vectors.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 DirectionOf(float degrees) { return Vec2{0, 1}.Rotated(degrees); }
// The inverse of DirectionOf, in (-270, 90].
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg - 90.f; }

// An axis-aligned box. The methods expect min not to exceed max on either axis, but nothing
// enforces it; a box with crossed corners contains no point.
struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at a fraction of the rectangle: {0, 0} is bottom-left, {1, 1} top-right.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // All four edges count as inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Touching is enough: boxes that span 0 to 1 and 1 to 2 on x overlap if they also meet on y.
  constexpr bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  // Moves each side outwards, so the size grows by twice the amount. A negative value shrinks, and
  // past half the size the corners cross.
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  // Boxes that are apart give crossed corners: 0 to 1 with 2 to 3 yields min 2 and max 1. Test
  // Overlaps first where that matters.
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  // Only ever grows the box, so begin from a real point: a default Rect already holds the origin.
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Brace initialisers follow the order left, top, right, bottom.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Edges All(float value) { return {value, value, value, value}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Takes 0xRRGGBB: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0. Bits above the
  // lowest 24 are ignored.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The operators treat alpha like the other channels and do not clamp, so results may leave 0 to
  // 1.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A 2D transform: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales first, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    // Skips the trigonometry for the unrotated case and keeps its axes exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 up = DirectionOf(degrees);
    // The x axis is up turned a quarter clockwise. At 90 degrees up is {-1, 0}, which makes the x
    // axis {0, 1}.
    return {Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
  }
  // Leaves the origin out, as suits offsets and directions; Point adds it for positions.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  // The right-hand transform applies first: (a * b).Point(p) equals a.Point(b.Point(p)), apart
  // from rounding. A parent therefore goes on the left of its child.
  constexpr Affine operator*(const Affine& o) const {
    return {Direction(o.xAxis), Direction(o.yAxis), Point(o.origin)};
  }
  // A flattened transform has no inverse; it maps everything to zero.
  constexpr Affine Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes, so it comes after them. With scale 2 and origin {4, 0} the axes
    // halve and the origin becomes {-2, 0}, which takes {4, 0} back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  constexpr Rect Bounds(const Rect& rect) const {
    // Starts from a transformed corner and adds the other three, since after a rotation any of
    // them may be outermost. A unit square turned by 45 degrees gets bounds about 1.41 wide.
    const Vec2 first = Point(rect.min);
    return Rect{first, first}
        .Including(Point(rect.max))
        .Including(Point(rect.At({1, 0})))
        .Including(Point(rect.At({0, 1})));
  }
  // Compares squared lengths, so only one root is taken.
  float LargestScale() const { return std::sqrt(std::max(xAxis.LengthSquared(), yAxis.LengthSquared())); }
};

}  // namespace engine
