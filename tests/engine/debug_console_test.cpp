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
  Console().AddValue(options, "SelectFloor", options.floor);
  Console().AddValue(options, "GameSpeed", options.speed);
  Console().AddAction(options, "UnlockFloor", [&] { unlocked = options.floor; });
  Console().AddAction(options, "ForceThrowException", [] { throw std::runtime_error("test exception please ignore"); });

  std::vector<std::string> names;
  for (const auto* entry : Console().Entries()) names.push_back(entry->name);
  EXPECT_THAT(names, testing::ElementsAre("SelectFloor", "GameSpeed", "UnlockFloor", "ForceThrowException"));

  *std::get<int*>(Console().Entries()[0]->target) = 7;
  EXPECT_TRUE(Console().Run("UnlockFloor"));
  EXPECT_EQ(unlocked, 7);
  EXPECT_FALSE(Console().Run("SelectFloor")) << "a value is no action";
  EXPECT_FALSE(Console().Run("Nothing"));
  driver.ExpectError("test exception please ignore");
  EXPECT_TRUE(Console().Run("ForceThrowException"));
  EXPECT_EQ(driver.errors().size(), 1u);

  options.node().Destroy();
  EXPECT_TRUE(Console().Entries().empty());
  EXPECT_FALSE(Console().Run("UnlockFloor"));
}

TEST(DebugConsoleTest, OpensOnlyWhileAllowed) {
  Driver driver;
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
