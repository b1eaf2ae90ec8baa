/*
 * Drives the whole game through its login screens and looks at what loading leaves behind. A
 * signed-in guest must reach complete tables that are read a single time, a table with a repeated
 * key must stop the start with a readable message, and progress changed in memory must survive a
 * relaunch. The tests wait on conditions such as a tappable button, not on fixed times, so each
 * step begins only once the game is ready for it.
 */
#include "engine/core/errors.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/scene_ids.h"
#include "support/fake_services.h"
#include "support/game.h"

namespace pellido {
namespace {

// A new player on an empty device, signed in as a guest.
struct NewPlayer : Game {
  // The base class has already built the game when the fakes go in, and they must be there before
  // the first frame runs.
  NewPlayer() : fakes(fakes::InstallFakeServices()) {
    RunUntil([&] { return CanTap("GuestLogin"); });
    Tap("GuestLogin");
    RunUntil([&] { return CanTap("Confirm/Ok"); });
    Tap("Confirm/Ok");
  }

  fakes::Services& fakes;
};

TEST(StartupTablesTest, TheGameReadsEveryTableOnceAtStartUp) {
  NewPlayer game;
  game.RunUntil([] { return DataManager::_IsPulled(); });
  const DataManager& store = DataManager::getInstance();
  EXPECT_EQ(store._GlobalConfigData.MaxAp, 30);
  // 3 + 10 + 59 * 12 = 721 rows.
  EXPECT_EQ(store._DicFloorData.size(), 3u + 10 + 59 * 12) << "the tutorial floor, the short first floor and 59 more";
  EXPECT_FALSE(store._DicEventSurgerySeasonData->empty()) << "the server tables are taken over";
  EXPECT_TRUE(game.fakes.gameAnalytics->Has("Loading:Progress:PullJsonFinish"));
  EXPECT_TRUE(game.fakes.gameAnalytics->Has("Loading:Progress:PullChartFinish"));
  const FloorData* firstWave = store.GetFloorData(1, 1);

  // The pointer and the event count are taken before the repeated call: a reload would move the
  // row or report loading progress again.
  const size_t eventsBefore = game.fakes.gameAnalytics->designEvents.size();
  DataManager::getInstance().GetChartAll();
  EXPECT_EQ(DataManager::getInstance().GetFloorData(1, 1), firstWave) << "a second call reads nothing";
  EXPECT_EQ(game.fakes.gameAnalytics->designEvents.size(), eventsBefore) << "and reports nothing";
}

TEST(StartupTablesTest, ABrokenTableIsNamedOnScreenAndTheGameEndsOnATap) {
  Game game;
  fakes::InstallFakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  // Set before the login tap, after which the tables are read. Other names still go to the real
  // tables, so Level alone can cause the error.
  DataManager::getInstance().startupSource = [](std::string_view name) -> std::optional<std::string> {
    if (name == "Level") return R"([{"Level": 1, "Exp": 10}, {"Level": 1, "Exp": 20}])";
    return DataManager::AssetTables()(name);
  };
  const std::string message = "Table Level, row 2, column Level: key 1 is also the key of row 1";
  game.ExpectError(message);
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");  // the guest warning
  game.RunUntil([&] { return game.Sees(message); });
  EXPECT_FALSE(DataManager::_IsPulled());
  game.RunFor(1);
  EXPECT_NE(Scenes().Active().name, kMainSceneName) << "the game went on";
  game.Tap("Confirm/Ok");
  EXPECT_TRUE(game.app().IsQuitRequested());
}

TEST(StartupTablesTest, ClosingTheGameSavesWhatChangedSinceTheLastSave) {
  NewPlayer game;
  game.RunUntil(InMainScene);
  // Nothing here asks for a save, so only the shutdown inside Relaunch can write the 777.
  GameDataManager::getInstance()._SaveData.Gold = 777;
  game.Relaunch();
  fakes::InstallFakeServices();
  game.RunUntil([] { return GameDataManager::_IsPulled() && InMainScene(); });
  EXPECT_EQ(GameDataManager::getInstance()._SaveData.Gold, 777);
}

}  // namespace
}  // namespace pellido
