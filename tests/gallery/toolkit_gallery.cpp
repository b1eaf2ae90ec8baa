/*
 * Builds a single canvas by hand, with text, images, particles, a trail, a mask and skeletons, and
 * snaps it while its effects are still moving. It runs on a bare Driver without the game.
 */
#include "gallery/gallery.h"

namespace pellido {

// What the renderer can do, on one page: the quickest way to see that a change to it broke nothing.
TEST(Gallery, Toolkit) {
  constexpr Color kInk = Color::Hex(0x1F2544), kSun = Color::Hex(0xFFC93C);
  Driver driver;
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  canvas.Add<Image>(Color::Hex(0x4DA8FF));

  const TextStyle title{.size = 84, .bold = true, .outline = 0.1f, .outlineColor = kInk, .shadow = 0.06f};
  canvas.AddChild("Title", {0, 800}).Add<Text>(title, "Pellido <color=#FFC93C>Lv.12</color> 勝利 승리");
  Node& card = canvas.AddChild("Card", {0, 520}, {900, 300});
  card.Add<Image>(Color::Hex(0xFFF8EC), 48.f);
  card.AddChild("Body")
      .Fill(Edges::All(30))
      .Add<Text>(TextStyle{.size = 38, .color = kInk, .wraps = true},
                 "The quick brown germ jumps over the lazy robot × 3. 小さなロボットが病気を治します。작은 로봇이 병을 "
                 "고칩니다.");

  Node& row = canvas.AddChild("Row", {0, 180});
  row.Add<Row>(20.f);
  // Returns the image so that each caller can set one effect on it. With the two from the loop
  // below, the row holds five icons.
  const auto addIcon = [&]() -> Image& { return row.AddChild("Icon", {}, {180, 180}).Add<Image>("brand/icon"); };
  addIcon().node().Add<Shine>();
  addIcon().grey = true;
  addIcon().flash = 0.7f;
  for (const auto from : {Image::FillFrom::Left, Image::FillFrom::Clockwise}) {
    Image& icon = addIcon();
    // Both icons are filled to 65 percent, one from the left and one clockwise.
    icon.fill = 0.65f;
    icon.fillFrom = from;
  }

  canvas.AddChild("Burst", {-280, -200})
      .Add<ParticleEmitter>(
          ParticleStyle{.burst = 40, .life = {1, 1}, .size = {20, 40}, .speed = {100, 500}, .colors = {kSun, kWhite}});
  Node& comet = canvas.AddChild("Comet", {50, -300});
  comet.Add<Trail>(0.5f, 60.f, kSun);
  // The path takes 0.4 seconds and the picture is taken at 0.35, so the comet is still moving and
  // drawing its trail. The burst's particles, which live for one second, are still there too.
  MoveAlong(comet, {{100, 0}, {400, 0}, {450, -300}}, 0.4f);

  // The mask spans -900 to -500 in height and its hole -800 to -600, so a dark border is left
  // around the hole.
  auto& mask = canvas.AddChild("Mask", {0, -700}, {1080, 400}).Add<CutoutMask>(kInk.WithAlpha(0.7f));
  mask.SetSprite(Shapes::Rounded);
  mask.hole = canvas.AddChild("Hole", {0, -700}, {500, 200});
  // Cut-out figures on a canvas, the second in another skin and tinted.
  for (const float x : {-120.f, 120.f}) {
    auto& figure = canvas.AddChild("Figure", {x, -790}).Add<Skeleton>("pellido", 0.45f);
    figure.Play(0, "Pellido_Idle_00", true);
    // The left figure keeps its usual skin and colour, for comparison with the right one.
    if (x < 0) continue;
    figure.SetSkin("1003");
    figure.color = Color::Hex(0xFF6B6B);
  }
  driver.RunFor(0.35f);
  Snap(driver, "Toolkit");
}

}  // namespace pellido
