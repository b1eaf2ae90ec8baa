/*
 * Turns a key into a Sprite by reading size, pivot and slice borders from the root element of its
 * SVG text. Built-in shapes are tried before files, and both go through the same parser; the text
 * is kept in the sprite. Results live in one cache for the whole program.
 */
#include "engine/render/sprite.h"

#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kShapes[] = {
    {Shapes::Square, R"(<svg width="16" height="16"><rect width="16" height="16" fill="#fff"/></svg>)"},
    {Shapes::Circle, R"(<svg width="256" height="256"><circle cx="128" cy="128" r="128" fill="#fff"/></svg>)"},
    {Shapes::Rounded, R"(<svg width="160" height="160" data-slice="64 64 64 64">
        <rect width="160" height="160" rx="64" fill="#fff"/></svg>)"},
    {Shapes::Glow, R"svg(<svg width="128" height="128">
        <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="64"><stop offset="0" stop-color="#fff"/>
        <stop offset="0.5" stop-color="#fff" stop-opacity="0.4"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle cx="64" cy="64" r="64" fill="url(#g)"/></svg>)svg"},
};

// The numbers in one attribute of the root element.
std::vector<float> Attribute(std::string_view svg, std::string_view name) {
  // Without the min, text that has no svg element would make substr throw.
  const size_t start = std::min(svg.find("<svg"), svg.size());
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  // The leading space keeps "width" from matching inside "stroke-width".
  const size_t at = tag.find(" " + std::string(name) + "=");
  if (at == tag.npos) return {};
  // The 3 covers the space, the equals sign and the opening quote: for "width" that skips 8
  // characters. Reading then stops at the closing quote.
  std::istringstream text{std::string(tag.substr(at + name.size() + 3))};
  // Keeps the decimal point a point, whatever the global locale is.
  text.imbue(std::locale::classic());
  std::vector<float> numbers;
  for (float number; text >> number;) numbers.push_back(number);
  return numbers;
}

std::unique_ptr<Sprite> Parse(std::string_view key, std::string svg) {
  auto sprite = std::make_unique<Sprite>();
  sprite->key = key;
  const auto width = Attribute(svg, "width"), height = Attribute(svg, "height"), view = Attribute(svg, "viewBox");
  Rect own;
  if (view.size() == 4) own = {{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}};
  // Width and height win when both are given; otherwise the size comes from the viewBox.
  sprite->size = width.empty() || height.empty() ? own.Size() : Vec2{width[0], height[0]};
  if (sprite->size.x <= 0 || sprite->size.y <= 0) throw FatalError("The picture " + sprite->key + " has no size");
  if (view.size() != 4) own.max = sprite->size;
  if (const auto p = Attribute(svg, "data-pivot"); p.size() == 2) {
    // Pivots are fractions with y upwards, while SVG's y runs down. In a viewBox of "0 0 100 200",
    // a data-pivot of "50 200" becomes (0.5, 0), the middle of the bottom edge.
    sprite->pivot = {(p[0] - own.min.x) / own.Size().x, (own.max.y - p[1]) / own.Size().y};
  }
  if (const auto s = Attribute(svg, "data-slice"); s.size() == 4) sprite->slice = {s[0], s[1], s[2], s[3]};
  sprite->svg = std::move(svg);
  return sprite;
}

}  // namespace

const Sprite* FindSprite(std::string_view key) {
  static Assets::Cache<Sprite> cache;
  return cache.Get(key, [key]() -> std::unique_ptr<Sprite> {
    for (const auto& [name, svg] : kShapes) {
      if (name == key) return Parse(key, std::string(svg));
    }
    const std::string path = "art/" + std::string(key) + ".svg";
    return Assets::Exists(path) ? Parse(key, Assets::Read(path)) : nullptr;
  });
}

const Sprite* GetSprite(std::string_view key) {
  if (key.empty()) return nullptr;
  if (const Sprite* sprite = FindSprite(key)) return sprite;
  throw FatalError("Missing asset: " + (Assets::Root() / "art" / key).string() + ".svg");
}

}  // namespace engine
