// A contact sheet for artists, drawn by the game's own renderer.
//   pellido-sheet OUT.png art FOLDER [CELL]              every picture under assets/art/FOLDER
//   pellido-sheet OUT.png anim SKELETON [SKIN [SCALE]]   a row of frames for each animation
#include "engine/core/assets.h"
#include "support/driver.h"

namespace pellido {
namespace {

// Builds a scene of captioned cells, lets the engine lay it out and pose it, then saves the
// rendered canvas as a PNG. SaveSheet picks ShowArt or ShowAnimations, and both fill a grid from
// AddGrid through AddCell. The grid's height starts at zero and fits its cells, so it can be read
// only after the driver has stepped.
constexpr Color kGround = Color::Hex(0x8A93B8);
constexpr TextStyle kCaption{.size = 18, .color = kWhite};
constexpr float kCaptionHeight = 26;
constexpr int kFramesPerRow = 6;

Node& AddGrid(Node& canvas, int columns) {
  const float side = kCanvasSize.x / float(columns);
  Node& sheet = canvas.AddChild("Sheet").Place(Anchor::Top, {}, {kCanvasSize.x, 0});
  sheet.Add<Grid>(columns, Vec2{side, side + kCaptionHeight}).fitsHeight = true;
  return sheet;
}

// Takes its width from the sheet's Grid, so the sheet must come from AddGrid. The node returned is
// the picture area above the caption, not the cell.
Node& AddCell(Node& sheet, const std::string& caption) {
  Node& cell = sheet.AddChild(caption);
  const float side = sheet.Get<Grid>()->cellSize.x;
  cell.AddChild("Caption").Place(Anchor::Bottom, {}, {side, kCaptionHeight}).Add<Text>(kCaption, caption);
  return cell.AddChild("Picture").Fill({6, 6, 6, kCaptionHeight});
}

Node& ShowArt(Node& canvas, const std::string& folder, float cell) {
  // Rounding down makes the cell size a minimum: on a canvas 1000 wide, 180 gives 5 columns of
  // 200.
  Node& sheet = AddGrid(canvas, std::max(1, int(kCanvasSize.x / cell)));
  for (const std::string& name : Assets::List("art/" + folder, ".svg"))
    AddCell(sheet, name).Add<Image>(folder + "/" + name);
  return sheet;
}

Node& ShowAnimations(Node& canvas, const std::string& key, const std::string& skin, float scale) {
  Node& sheet = AddGrid(canvas, kFramesPerRow);
  for (const auto& [name, clip] : SkeletonData::Get(key).animations) {
    for (int frame = 0; frame < kFramesPerRow; ++frame) {
      auto& figure = AddCell(sheet, name).AddChild("Figure", {0, -55}).Add<Skeleton>(key, scale);
      figure.SetSkin(skin);
      figure.Play(0, name, false);
      // The one frame that is run takes each figure to its own moment.
      figure.speed = clip.duration * float(frame) / (kFramesPerRow - 1) / kPhysicsStep;
    }
  }
  return sheet;
}

void SaveSheet(const std::vector<std::string>& args) {
  const auto argument = [&](size_t index, const char* fallback) {
    return index < args.size() ? args[index] : fallback;
  };
  Driver driver;
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  canvas.Add<Image>(kGround);
  Node& sheet = args[1] == "anim"
                    ? ShowAnimations(canvas, args[2], argument(3, "default"), std::stof(argument(4, "0.4")))
                    : ShowArt(canvas, args[2], std::stof(argument(3, "180")));
  driver.Step();
  // Only shrinks: a sheet twice the canvas height is halved, a shorter one keeps its size.
  sheet.Scaled(std::min(1.f, kCanvasSize.y / sheet.size.y));
  Bitmap picture = driver.Picture(int(kCanvasSize.x), int(kCanvasSize.y));
  picture.height = Clamp(CeilToInt(sheet.size.y), 1, picture.height);
  picture.SavePng(args[0]);
}

}  // namespace
}  // namespace pellido

int main(int argc, char** argv) {
  try {
    // SaveSheet reads its first three arguments unchecked and relies on this test.
    if (argc < 4)
      throw std::invalid_argument("usage: OUT.png art FOLDER [CELL] | OUT.png anim SKELETON [SKIN [SCALE]]");
    pellido::SaveSheet({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellido-sheet: {}\n", error.what());
    return 1;
  }
}
