/*
 * Registers values and actions on the debug console under an owning component, then lists, runs
 * and edits them as its screen would. Entries point straight at the owner's fields, so a value set
 * through the console is what the next action reads, and they must vanish with the owner. Whether
 * the console may open is a separate switch.
 */
#include "engine/debug/debug_console.h"

#include "support/driver.h"

namespace pellido {
namespace {

struct Options : Component {
  int floor = 0;
  float speed = 1;
};

TEST(DebugConsoleTest, ListsInOrderRunsByNameAndForgetsWhatEnded) {
  Driver driver;
  Options& options = Scenes().PersistentRoot().AddChild("Options").Add<Options>();
  int unlocked = 0;
  Console().AddHeading(options, "Floors");
  Console().AddValue(options, "SelectFloor", options.floor, DebugConsole::Range{1, 60});
  Console().AddValue(options, "GameSpeed", options.speed);
  // Reads the floor when it is run, not when it is registered; that is how the 7 written through
  // the entry arrives here.
  Console().AddAction(options, "UnlockFloor", [&] { unlocked = options.floor; });
  Console().AddAction(options, "ForceThrowException", [] { throw std::runtime_error("test exception please ignore"); });

  std::vector<std::string> names;
  for (const auto* entry : Console().Entries()) names.push_back(entry->name);
  EXPECT_THAT(names, testing::ElementsAre("Floors", "SelectFloor", "GameSpeed", "UnlockFloor", "ForceThrowException"));
  EXPECT_FALSE(Console().Run("Floors")) << "a heading is no action";
  const DebugConsole::Entry& floor = *Console().Entries()[1];
  // Both ends of the range belong to it: 60 is in, 61 and 0 are out.
  EXPECT_TRUE(floor.range->Holds(60));
  EXPECT_FALSE(floor.range->Holds(61));
  EXPECT_FALSE(floor.range->Holds(0));
  EXPECT_FALSE(Console().Entries()[2]->range);

  *std::get<int*>(floor.target) = 7;
  EXPECT_TRUE(Console().Run("UnlockFloor"));
  EXPECT_EQ(unlocked, 7);
  EXPECT_FALSE(Console().Run("SelectFloor")) << "a value is no action";
  EXPECT_FALSE(Console().Run("Nothing"));
  driver.ExpectError("test exception please ignore");
  // True means that an action of this name was found and started. Its exception goes to the
  // driver's error list and does not reach the caller.
  EXPECT_TRUE(Console().Run("ForceThrowException"));
  EXPECT_EQ(driver.errors().size(), 1u);

  Console().Report("Floor 99 is beyond the tables");
  EXPECT_EQ(Console().LastReport(), "Floor 99 is beyond the tables");

  options.node().Destroy();
  // No frame runs between the destruction and this line, so the entries, with their pointers into
  // the owner, must go at once.
  EXPECT_TRUE(Console().Entries().empty());
  EXPECT_FALSE(Console().Run("UnlockFloor"));
}

TEST(DebugConsoleTest, OpensOnlyWhileAllowed) {
  Driver driver;
  // Without permission a toggle is ignored, not remembered: permission alone does not open the
  // console later.
  Console().Toggle();
  EXPECT_FALSE(Console().IsOpen());
  Console().SetAllowed(true);
  Console().Toggle();
  EXPECT_TRUE(Console().IsOpen());
  Console().SetAllowed(false);
  EXPECT_FALSE(Console().IsOpen());
  Console().SetAllowed(true);
  EXPECT_FALSE(Console().IsOpen()) << "a live build's switch-off closes it for good";
}

}  // namespace
}  // namespace pellido
