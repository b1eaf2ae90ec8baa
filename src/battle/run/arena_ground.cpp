#include "battle/run/arena_ground.h"

#include "battle/layers.h"

namespace pellido {
namespace {

// Pictures are drawn at a hundred of their units to a world unit, so a 256-unit tile spans 2.56 units.
constexpr float kPictureScale = 1 / kSpriteUnitsPerWorldUnit;
constexpr float kWallThickness = 0.64f;
constexpr float kPostSpacing = 10;  // posts along the wall, besides the corners, so a long wall still shows its run
constexpr int kWallOrder = WorldOrder::Ground + 8, kPostOrder = WorldOrder::Ground + 9;

}  // namespace

ArenaGround::ArenaGround(Vec2 size) : _Floor(node().AddChild("Floor", {}, size).Add<Image>("battle/arena_tile")) {
  _Floor.mode = Image::Mode::Tile;
  _Floor.pictureScale = kPictureScale;
  _Floor.node().sortingOrder = WorldOrder::Ground;
  const Vec2 half = size / 2;
  AddWall({-half.x, half.y}, {half.x, half.y});
  AddWall({-half.x, -half.y}, {half.x, -half.y});
  AddWall({-half.x, -half.y}, {-half.x, half.y});
  AddWall({half.x, -half.y}, {half.x, half.y});
  for (float x = -half.x; x <= half.x; x += kPostSpacing) {
    AddPost({x, half.y});
    AddPost({x, -half.y});
  }
  for (float y = -half.y + kPostSpacing; y < half.y; y += kPostSpacing) {
    AddPost({-half.x, y});
    AddPost({half.x, y});
  }
  AddPost({half.x, half.y});
  AddPost({half.x, -half.y});
}

void ArenaGround::SetGround(Color color, const Sprite* tile) {
  _Floor.color = color;
  if (tile) _Floor.sprite = tile;
}

// A straight run of wall centred on the border, a little longer so that it tucks under the posts.
void ArenaGround::AddWall(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  Node& wall = node().AddChild("Wall", (from + to) / 2, {along.Length() + kWallThickness, kWallThickness});
  wall.rotation = along.x == 0 ? 90.f : 0.f;
  wall.sortingOrder = kWallOrder;
  Image& picture = wall.Add<Image>("battle/arena_wall");
  picture.mode = Image::Mode::Stretch;
  picture.pictureScale = kPictureScale;
}

void ArenaGround::AddPost(Vec2 at) {
  Node& post = node().AddChild("Post", at);
  post.sortingOrder = kPostOrder;
  post.Add<SpriteRenderer>("battle/arena_post");
}

}  // namespace pellido
