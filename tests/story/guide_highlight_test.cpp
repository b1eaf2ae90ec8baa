#include "story/tutorial/ui_tap_finger.h"
#include "story/tutorial/ui_unmask.h"
#include "support/driver.h"

namespace pellido {
namespace {

// Two buttons on a screen, and the highlight over them as the tutorials place it.
struct HighlightTest : testing::Test {
  Driver driver;
  Node& screen = Scenes().PersistentRoot().AddCanvas("Screen");
  Button& left = AddButton({-300, 0});
  Button& right = AddButton({300, 0});
  UIUnmask& unmask = Scenes().PersistentRoot().AddCanvas("Overlay", 200).Add<UIUnmask>();
  int leftClicks = 0, rightClicks = 0;

  HighlightTest() {
    left.onClick.Connect([this] { ++leftClicks; });
    right.onClick.Connect([this] { ++rightClicks; });
  }
  Button& AddButton(Vec2 at) {
    Button& button = screen.AddChild("Button", at, {240, 140}).Add<Button>();
    button.node().Add<Image>("ui/button_sun");
    return button;
  }
  bool FingerShown() const { return unmask._TapHint._TapFinger.IsShown(); }
};

TEST_F(HighlightTest, AFixedHoleBlocksTheRestUntilTheRingHasClosedThenPassesTouchesIfAsked) {
  unmask.SetUnmask({-300, 0}, 2, 0.5f, true);
  EXPECT_EQ(unmask._FitRect.WorldRect(), Rect::Around({-300, 0}, {512, 512}));
  driver.TapAt({300, 0});
  driver.TapAt({-300, 0});
  EXPECT_EQ(rightClicks, 0);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_TRUE(unmask.IsRingRunning());

  driver.RunFor(UIUnmask::kRingSeconds);
  EXPECT_FALSE(unmask.IsRingRunning());
  EXPECT_EQ(unmask._FitFade.scale, (Vec2{0, 0}));
  driver.TapAt({300, 0});
  EXPECT_EQ(rightClicks, 1);
  EXPECT_TRUE(unmask._ScreenImage.node().IsShown());  // the dim stays, though it no longer holds the finger

  // Without leave to pass, the dim keeps every touch outside the hole for good.
  unmask.SetUnmask({-300, 0}, 300.f, 200.f, 1, false);
  driver.RunFor(2);
  driver.TapAt({300, 0});
  driver.TapAt({-300, 0});
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(leftClicks, 2);
}

TEST_F(HighlightTest, AShapedHoleTakesItsTargetsPlaceAndPictureAndFollowsIt) {
  unmask.SetUnmaskCustom(right.node(), false);
  driver.RunFor(0.5f);
  // A new target restarts the ring from afar.
  unmask.SetUnmaskCustom(left.node(), false);
  EXPECT_EQ(unmask._FitFade.scale, (Vec2{UIUnmask::kRingStartScale, UIUnmask::kRingStartScale}));
  EXPECT_EQ(unmask._FitFade.WorldPosition(), (Vec2{-300, 0}));
  EXPECT_EQ(unmask._FitCustomRect.WorldRect(), left.node().WorldRect());
  EXPECT_EQ(unmask._FitCustomImage.sprite, left.node().Get<Image>()->sprite);
  EXPECT_FALSE(unmask._FitRect.IsShownSelf());
  driver.RunFor(1.5f);
  driver.TapAt({300, 0});
  driver.TapAt({-300, 0});
  EXPECT_EQ(rightClicks, 0);
  EXPECT_EQ(leftClicks, 1);

  // The target moves, as a list cell does while its list scrolls; the hole goes with it.
  left.node().position = {-300, 400};
  unmask.SetUnmaskCustomPosition(left.node().WorldPosition());
  driver.TapAt({-300, 0});
  driver.TapAt({-300, 400});
  EXPECT_EQ(leftClicks, 2);

  // A full dim leaves nothing to tap, at once.
  unmask.SetUnmaskStatic();
  driver.TapAt({-300, 400});
  driver.TapAt({300, 0});
  EXPECT_EQ(leftClicks, 2);
  EXPECT_EQ(rightClicks, 0);
  EXPECT_FALSE(unmask._FitCustomRect.IsShownSelf());
}

TEST_F(HighlightTest, ATargetWithoutAPictureOfItsOwnLendsTheShapeOfTheOneThatCoversIt) {
  Node& cell = screen.AddChild("Cell", {0, -500}, {300, 300});
  cell.Add<Button>();
  Image& plate = cell.AddChild("Visual").Fill().AddChild("Plate").Fill().Add<Image>("ui/card");
  cell.AddChild("Icon", {}, {100, 100}).Add<Image>("ui/dot");
  EXPECT_EQ(ShapeOf(cell), &plate);
  EXPECT_EQ(ShapeOf(screen), nullptr);
  unmask.SetUnmaskCustom(screen.AddChild("Bare", {}, {100, 100}), false);
  EXPECT_EQ(unmask._FitCustomImage.sprite, GetSprite(Shapes::Rounded));
}

TEST_F(HighlightTest, TheIdleFingerComesAfterFiveSecondsWithoutATapAndGoesAtTheNextRelease) {
  unmask.SetUnmaskCustom(right.node(), false);
  driver.RunFor(UITapFinger::kReadySeconds - 0.1f);
  EXPECT_FALSE(FingerShown());
  driver.RunFor(0.2f);
  EXPECT_TRUE(FingerShown());
  // It points at the hole.
  EXPECT_LT(Distance(unmask._TapHint.node().WorldPosition(), right.node().WorldPosition()), 1.f);

  driver.TapAt({300, 0});
  EXPECT_FALSE(FingerShown());
  driver.RunFor(3);
  driver.TapAt({0, 600});  // a refused tap is still a tap
  driver.RunFor(UITapFinger::kReadySeconds - 0.1f);
  EXPECT_FALSE(FingerShown());
  driver.RunFor(0.2f);
  EXPECT_TRUE(FingerShown());

  // Hidden and shown again, the overlay starts its wait over; a full dim has nothing to point at.
  unmask.node().Hide();
  unmask.node().Show();
  EXPECT_FALSE(FingerShown());
  unmask.SetUnmaskStatic();
  driver.RunFor(6);
  EXPECT_FALSE(FingerShown());
}

// A point of the arena goes through the camera into the overlay's coordinates; the hole then lies over it whatever
// the window's shape, since the canvas and the world are letterboxed alike.
TEST_F(HighlightTest, AHoleOverAnArenaPointStaysOnItInWindowsOfAnyShape) {
  Node& world = Scenes().PersistentRoot().AddChild("World");
  Camera& camera = world.AddChild("Camera", {2, -1}).Add<Camera>();
  camera.zoom = 3.5f;
  camera.background = kBlack;
  world.AddChild("Germ", {3, 0}).Add<SpriteRenderer>(Shapes::Square, kWhite).node().scale = {3, 3};
  const Vec2 germ = camera.WorldToCanvas({3, 0});
  unmask.SetUnmask(germ, 0.5f, 1, false);
  driver.RunFor(1.2f);
  const auto brightness = [](const Bitmap& picture, Vec2 pixel) {
    const Pixel& p = picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
    return p.r + p.g + p.b;
  };
  for (const auto& [width, height] : {std::pair{540, 960}, {1000, 960}, {540, 1400}}) {
    const Bitmap picture = driver.Picture(width, height);
    const Affine toPixels = Renderer::CanvasToPixels(width, height);
    EXPECT_GT(brightness(picture, toPixels.Point(germ)), 3 * 240) << width << "x" << height;
    // The rest of the germ lies under the dim.
    EXPECT_LT(brightness(picture, toPixels.Point(germ + Vec2{200, 0})), 3 * 140) << width << "x" << height;
  }
}

}  // namespace
}  // namespace pellido
