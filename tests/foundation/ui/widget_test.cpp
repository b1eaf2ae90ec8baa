/*
 * Tests single widgets on a bare canvas, without a UIManager: a button, a hold button, a switch
 * and a scroll view. The driver supplies touches and time, and callbacks record what the widget
 * reported and in which order.
 */
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_long_button.h"
#include "foundation/ui/ui_scroll_view.h"
#include "support/driver.h"

namespace pellido {
namespace {

// The driver is declared first so that it exists before the canvas is added to the scene.
struct Widgets : testing::Test {
  Driver driver;
  Node& canvas = Scenes().PersistentRoot().AddCanvas("Canvas");
};

TEST_F(Widgets, AButtonRunsOnlyItsLastActionAfterTheFeedback) {
  UIButton& button = Kit::AddTapArea(canvas, "Button", {}, {300, 200});
  button._IsActiveSound = button._IsActiveHaptic = false;
  std::vector<std::string> calls;
  button.SetListener([&] { calls.push_back("first"); });
  // SetListener replaces the earlier action, while AddListener adds one beside it that its id can
  // remove.
  button.SetListener([&] { calls.push_back("second"); });
  const ListenerId extra = button.AddListener([&] { calls.push_back("extra"); });
  button.RemoveListener(extra);
  driver.Tap("Button");
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(Widgets, AHoldFiresOnceAndItsReleaseIsNoClick) {
  Node& node = canvas.AddChild("Tile", {}, {200, 200});
  UILongButton& tile = node.Add<UILongButton>();
  std::vector<std::string> calls;
  tile.OnEnter = [&] { calls.push_back("enter"); };
  tile.OnClick = [&] { calls.push_back("click"); };
  tile.OnLongClick = [&] { calls.push_back("long"); };
  tile.OnExit = [&] { calls.push_back("exit"); };

  driver.Press({});
  // Held a full second too long, yet "long" comes once, and the release adds only "exit".
  driver.RunFor(UILongButton::LONGCLICK_TIME + 1);
  driver.Release();
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "long", "exit"}));

  calls.clear();
  driver.Press({});
  driver.RunFor(0.3f);
  driver.Release();
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "click", "exit"}));
}

TEST_F(Widgets, ASwitchSlidesOnChangeAndIsSilentOnTheSameValue) {
  UISwitch& control = Kit::AddSwitch(canvas, "Switch", {});
  int changes = 0;
  control.SetListener([&](bool) { ++changes; });
  control.SetState(true);  // built on
  EXPECT_EQ(changes, 0);
  driver.Tap("Switch");
  driver.RunFor(0.3f);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(control._Handle.position.x, -UISwitch::kKnobTravel);
  EXPECT_NE(control.node().Get<Image>()->color, Palette::Mint);
}

TEST_F(Widgets, AScrollViewRewindsAndHoldsStillWhileItsScreenFadesIn) {
  ScrollView& view = Kit::AddList(canvas, "List", {}, {600, 400});
  // Ten rows of 150 make at least 1500 of content in a view 400 high, so offset 300 can be
  // reached.
  for (int i = 0; i < 10; ++i) view.content().AddChild("Row", {}, {600, 150});
  auto& wrapper = view.node().Add<UIScrollView>();
  view.node().Hide();
  // Set while the view is hidden, because showing it starts the rewind and the lock. The position
  // serves one showing only.
  wrapper._ResetPosition = {0, 300};
  bool locked = false;
  wrapper._OnScrollLockStart = [&] { locked = true; };
  wrapper._OnScrollLockEnd = [&] { locked = false; };
  view.node().Show();
  driver.Step(2);
  EXPECT_TRUE(locked);
  EXPECT_FALSE(view.interactable);
  EXPECT_FLOAT_EQ(view.Offset(), 300);
  driver.RunFor(0.3f);
  EXPECT_FALSE(locked);
  EXPECT_TRUE(view.interactable);

  view.node().Hide();
  view.node().Show();  // no new position: back to the start
  driver.Step(2);
  EXPECT_FLOAT_EQ(view.Offset(), 0);
}

}  // namespace
}  // namespace pellido
