/*
 * Drives the UI controls through simulated touches, typing and frames, then checks their state and
 * the drawn result. The tests share a fixture holding a driver and a canvas under the persistent
 * root, and buttons made by its helper add to one running click count. Input sent through the
 * driver reaches whatever lies under the point, so creation order, sorting order and the frames
 * stepped in between all matter to the expected numbers.
 */
#include "support/driver.h"

namespace pellido {
namespace {

struct UiTest : testing::Test {
  Driver driver;
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
  int clicks = 0;

  // All buttons raise the same counter, so each expectation is a total since the test began, not a
  // count for one button.
  Button& AddButton(Node& parent, Vec2 position = {}) {
    Button& button = Spawn<Button>(parent, "Button");
    button.node().At(position).Sized({200, 200});
    button.onClick.Connect([this] { ++clicks; });
    return button;
  }
};

TEST_F(UiTest, OnlyTheTopmostLiveControlIsClicked) {
  Node& group = canvas.AddChild("Group");
  AddButton(group);
  group.interactable = false;
  driver.TapAt({});
  group.interactable = true;
  // The press lands on the button, but the release 400 away is outside its 200 width, so no click
  // results.
  driver.Drag({}, {400, 0});
  EXPECT_EQ(clicks, 0);

  auto& mask = canvas.AddChild("Mask").Fill().Add<CutoutMask>(kBlack);
  // The hole spans x 20 to 80. A tap at 50 goes through to the button, while one at -50 is over
  // the button too but meets the mask.
  mask.hole = canvas.AddChild("Hole", {50, 0}, {60, 60});
  driver.TapAt({-50, 0});
  EXPECT_EQ(clicks, 0);
  driver.TapAt({50, 0});
  EXPECT_EQ(clicks, 1);
  group.sortingOrder = 1;
  driver.TapAt({-50, 0});
  EXPECT_EQ(clicks, 2);

  // A group that does not block lets the finger through to what lies below it, in its children too.
  Node& glass = canvas.AddChild("Glass").Fill();
  glass.sortingOrder = 2;
  glass.AddChild("Pane").Fill().Add<Blocker>();
  driver.TapAt({-50, 0});
  EXPECT_EQ(clicks, 2);
  glass.blocksInput = false;
  driver.TapAt({-50, 0});
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiTest, AClickMayDespawnOrDestroyItsOwnCell) {
  Button &pooled = AddButton(canvas), &destroyed = AddButton(canvas);
  // Clear runs while onClick is still calling this handler, so the signal must survive losing its
  // listeners in mid-call.
  pooled.onClick.Connect([&] { pooled.onClick.Clear(), Despawn(pooled.node()); });
  destroyed.onClick.Connect([&] { destroyed.node().Destroy(); });
  // The buttons overlap, so each of the first two taps clicks and removes one, and the third finds
  // nothing.
  for (int i = 0; i < 3; ++i) driver.TapAt({});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AListScrollsWithInertiaClipsTouchesAndTakesTheDragFromItsCells) {
  auto& list = canvas.AddChild("List", {}, {400, 600}).Add<ScrollView>();
  list.content().Add<Grid>(2, Vec2{200, 200}).fitsHeight = true;
  for (int i = 0; i < 39; ++i) AddButton(list.content());
  driver.Step();
  // 39 cells in 2 columns make 20 rows of 200, so 4000 of content less the 600 window leaves 3400.
  EXPECT_EQ(list.MaxOffset(), 3400);
  // The window ends at y -300, so this tap falls on cells that are clipped away.
  driver.TapAt({-100, -400});
  driver.Drag({-100, -200}, {-100, 100});
  EXPECT_EQ(clicks, 0);
  driver.RunFor(2);
  // The finger moved only 300; the rest is inertia.
  EXPECT_GT(list.Offset(), 400);
  driver.Send(WheelTurned{50});
  driver.Drag({-100, 200}, {-100, -200});
  driver.RunFor(2);
  EXPECT_EQ(list.Offset(), 0);
  driver.Tap(list.content().Child(38));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AWrappingStripSnapsAndKeepsItsOrder) {
  auto& strip = canvas.AddChild("Strip", {}, {900, 300}).Add<SnapView>(300.f);
  strip.wraps = true;
  for (int i = 0; i < 5; ++i) AddButton(strip.content());
  std::vector<int> centred;
  strip.onCentred.Connect([&](int index) { centred.push_back(index); });
  driver.Drag({0, 0}, {120, 0});
  driver.RunUntil([&] { return !strip.IsMoving(); });
  // The starting cell is reported first. Dragging by 120, under half a cell, still moves to the
  // previous one, which wraps from 0 to 4.
  EXPECT_THAT(centred, testing::ElementsAre(0, 4));
  EXPECT_EQ(strip.content().Child(4).position.x, 0);
  EXPECT_EQ(strip.content().Child(0).position.x, 300);
}

TEST_F(UiTest, AColumnFitsWrappedTextAndSkipsHiddenChildren) {
  Node& card = canvas.AddChild("Card", {}, {300, 0});
  auto& column = card.Add<Column>(10.f);
  column.fitsHeight = column.stretchesChildren = true;
  column.padding = Edges::All(20);
  card.AddChild("Body").Add<Text>(TextStyle{.size = 40, .wraps = true}, "一二三四五六七").fitsHeight = true;
  card.AddChild("Hidden", {}, {10, 500}).Hide();
  const Node& footer = card.AddChild("Footer", {}, {10, 30});
  card.RebuildLayout();
  // Padding leaves 260 of width, so seven 40-wide characters (280) wrap to two lines, 100 high.
  // The hidden child adds neither its 500 nor a gap.
  EXPECT_EQ(card.size.y, 20 + 100 + 10 + 30 + 20);
  EXPECT_EQ(footer.WorldRect(), (Rect{{-130, -70}, {130, -40}}));
}

TEST_F(UiTest, AFieldTakesTypingAndKeepsAnUnfinishedComposition) {
  auto& field = canvas.AddChild("Field", {}, {600, 100}).Add<TextField>(TextStyle{});
  field.characterLimit = 4;
  driver.Type("lost");
  driver.Tap("Field");
  driver.Type("a\n한글");
  driver.Send(Key::Backspace);
  driver.Send(TextComposed{"にほん"});
  EXPECT_EQ(field.text(), "a한");
  driver.TapAt({0, 500});
  // Losing focus commits the composition, cut to the four-character limit: two typed characters
  // leave room for two of its three.
  EXPECT_EQ(field.text(), "a한にほ");
}

TEST_F(UiTest, AReleasedJoystickNeedsANewPress) {
  Node& area = canvas.AddChild("Area").Fill();
  Node& base = area.AddChild("Base");
  auto& stick = area.Add<Joystick>(base, base.AddChild("Knob"), 100.f);
  driver.Press({200, 200});
  driver.Move({200, 500});
  // The direction is taken from the press point and capped at length 1, though the finger went 300
  // with a radius of 100.
  EXPECT_EQ(stick.Direction(), (Vec2{0, 1}));
  stick.Release();
  driver.Move({0, 0});
  EXPECT_FALSE(stick.IsDragging());
}

TEST_F(UiTest, AReleaseIsSeenByEveryoneForOneFrameAndItsPressIsTimedInRealTime) {
  AddButton(canvas);
  Time().scale = 1e-8f;
  driver.Press({});
  driver.RunFor(0.4f);
  driver.Release();
  EXPECT_TRUE(Input().WasReleased());
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Input().HeldSeconds(), 0.4f + kPhysicsStep, 1e-3f);
  driver.RunFor(1);
  EXPECT_FALSE(Input().WasReleased());
  EXPECT_NEAR(Input().HeldSeconds(), 0.4f + kPhysicsStep, 1e-3f);
}

TEST_F(UiTest, DrawsInOrderWithGroupAlphaAndClippingInOneBatch) {
  canvas.Add<Image>(Color::Hex(0x0000FF));
  Node& group = canvas.AddChild("Group", {}, {400, 400});
  group.alpha = 0.5f;
  group.AddChild("Red", {}, {2000, 2000}).Add<Image>(Color::Hex(0xFF0000), 30.f);
  canvas.AddChild("Label", {0, 600}).Add<Text>(TextStyle{}, "Text");
  EXPECT_EQ(driver.Draw().calls.size(), 1u);
  group.clipsChildren = true;
  const Bitmap picture = driver.Picture(108, 192);
  EXPECT_EQ(picture.At(54, 96), (Pixel{128, 0, 127, 255}));
  // This point is outside the 400 group but inside the 2000 red image, so it would be blended if
  // clipping failed.
  EXPECT_EQ(picture.At(54, 120), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace pellido
