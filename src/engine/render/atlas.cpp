/*
 * Copies pictures into shared pages, side by side along shelves, and remembers where each one
 * went. After a miss in Find, Add picks a shelf or a separate texture, copies the pixels and
 * queues the area for upload. Trim throws everything away at once, so no region may be held across
 * it.
 */
#include "engine/render/atlas.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPacked = 700;
constexpr size_t kPixelBudget = size_t{5} * kPageSide * kPageSide;
// Each picture's edge is repeated once around it, so that filtering never picks up a neighbour.
constexpr int kBorder = 1;

}  // namespace

const AtlasRegion* Atlas::Find(Key key) const {
  const auto found = regions_.find(key);
  return found == regions_.end() ? nullptr : &found->second;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& picture, Vec2 offset) {
  AtlasRegion& region = regions_[key];
  // A new key keeps its entry with a null texture, so the next Find succeeds and there is nothing
  // to draw.
  if (picture.pixels.empty()) return region;

  Texture::Area area{0, 0, picture.width + 2 * kBorder, picture.height + 2 * kBorder};
  if (std::max(area.width, area.height) > kLargestPacked) {
    region.texture = &NewTexture(area.width, area.height);
  } else {
    Shelf& shelf = ShelfFor(area.width, area.height);
    region.texture = shelf.page;
    area.x = std::exchange(shelf.used, shelf.used + area.width);
    area.y = shelf.top;
  }

  Bitmap& page = region.texture->bitmap;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      page.At(area.x + x, area.y + y) =
          picture.At(Clamp(x - kBorder, 0, picture.width - 1), Clamp(y - kBorder, 0, picture.height - 1));
    }
  }
  region.texture->changes.push_back(area);

  const Vec2 corner{float(area.x + kBorder), float(area.y + kBorder)};
  const Vec2 perPixel{1.f / float(page.width), 1.f / float(page.height)};
  region.size = {float(picture.width), float(picture.height)};
  region.uv = {corner * perPixel, (corner + region.size) * perPixel};
  region.offset = offset;
  return region;
}

void Atlas::Trim() {
  // A frame that alone needs more than the budget must not be rebuilt for ever.
  if (std::exchange(justEmptied_, false)) workingSet_ = pixelCount_;
  // If the first frame after a reset filled six pages, the limit becomes twelve instead of the
  // budget's five.
  if (pixelCount_ <= std::max(kPixelBudget, workingSet_ * 2)) return;
  *this = {};
  // Set after the reset, which clears it.
  justEmptied_ = true;
}

Texture& Atlas::NewTexture(int width, int height) {
  pixelCount_ += static_cast<size_t>(width) * height;
  return textures_.emplace_back(Texture{Bitmap(width, height), {}, nullptr});
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A picture 20 high accepts shelves from 20 to 38 high, so small pictures do not use up tall
    // shelves.
    if (shelf.height >= height && shelf.height <= height * 3 / 2 + 8 && shelf.used + width <= kPageSide) return shelf;
  }
  const int shelfHeight = (height + 7) / 8 * 8;
  // With no shelf yet, top starts at the page's end, which forces a first page.
  const int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
  if (top + shelfHeight > kPageSide)
    return shelves_.emplace_back(Shelf{&NewTexture(kPageSide, kPageSide), 0, shelfHeight, 0});
  return shelves_.emplace_back(Shelf{shelves_.back().page, top, shelfHeight, 0});
}

}  // namespace engine
