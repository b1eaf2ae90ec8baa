#include "foundation/data/data_manager.h"
#include "support/fake_services.h"
#include "support/game.h"

namespace pellido {
namespace {

// A new player signs in as a guest; the loading then reads every table, and a restart reads none again.
TEST(StartupTablesTest, TheGameReadsEveryTableOnceAtStartUp) {
  Game game;
  fakes::Services& fakes = fakes::InstallFakeServices();
  game.RunUntil([&] { return game.CanTap("GuestLogin"); });
  game.Tap("GuestLogin");
  game.RunUntil([&] { return game.CanTap("Confirm/Ok"); });
  game.Tap("Confirm/Ok");
  game.RunUntil([] { return DataManager::_IsPulled(); });
  const DataManager& store = DataManager::getInstance();
  EXPECT_EQ(store._GlobalConfigData.MaxAp, 30);
  EXPECT_EQ(store._DicFloorData.size(), 3u + 10 * 12) << "the tutorial floor and ten floors";
  EXPECT_FALSE(store._DicEventSurgerySeasonData->empty()) << "the server tables are taken over";
  EXPECT_TRUE(fakes.gameAnalytics->Has("Loading:Progress:PullJsonFinish"));
  EXPECT_TRUE(fakes.gameAnalytics->Has("Loading:Progress:PullChartFinish"));
  const FloorData* firstWave = store.GetFloorData(1, 1);

  DataManager::getInstance().GetChartAll();
  EXPECT_EQ(DataManager::getInstance().GetFloorData(1, 1), firstWave) << "a second call reads nothing";
}

}  // namespace
}  // namespace pellido
