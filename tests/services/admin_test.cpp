/*
 * Runs the operator's command line against the data folder of a game that is signed in, then looks
 * for the effect through that game's own backend. The tool and the game share nothing here but the
 * folder, so a passing check means the service picks up the change without a restart. Accepted
 * commands return 0 and refused ones 1. The steps build on one session: the mail goes to the
 * nickname given at sign-in, and maintenance must end before the block is checked.
 */
#include <fstream>

#include "engine/render/bitmap.h"
#include "services/backend/typed_json.h"
#include "services/service_fixture.h"
#include "support/admin_tool.h"

namespace pellido {
namespace {

TEST(AdminTest, TheOperatorReachesARunningGamesService) {
  // The operator's tool runs on the system's clock.
  ServiceDriver game(SystemClock().Now());
  game.SignInGuest("Patient");
  auto& backend = game.backend();
  // Fetches the list anew on each call, so the same check can run before and after a command.
  const auto titles = [&] {
    std::vector<std::string> found;
    const Json body = ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(10, done); }));
    for (const Json& mail : body["postList"]) found.push_back(mail["title"]);
    return found;
  };

  ASSERT_EQ(RunAdmin(game.dataFolder(), {"mail", "--to", "Patient", "--title", "Get well", "--content", "Soon.",
                                         "--rewards", R"([{"Type": "Gem", "Amount": 5}])"}),
            0);
  EXPECT_EQ(titles().front(), "Get well");
  const Json sent = ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(10, done); }));
  EXPECT_EQ(sent["postList"][0]["author"], "Pellido Team") << "the tool signs for the game";
  // Valid JSON is not enough: a reward whose Type is a number makes the tool return 1.
  EXPECT_EQ(RunAdmin(game.dataFolder(), {"mail", "--title", "Bad", "--content", "x", "--rewards", "[{\"Type\": 1}]"}),
            1);
  EXPECT_EQ(titles().front(), "Get well") << "a refused mail is not sent";

  ASSERT_EQ(
      RunAdmin(game.dataFolder(), {"coupon", "--code", "SPRING", "--rewards", R"([{"Type": "Gold", "Amount": 9}])"}),
      0);
  EXPECT_TRUE(game.Await([&](auto done) { backend.UseCoupon("SPRING", done); }).isSuccess);

  const std::filesystem::path rows = game.dataFolder() / "seasons.json";
  // The temporary stream closes at the end of this statement, so the rows are on disk before the
  // tool reads them.
  std::ofstream(rows) << R"([{"Index": 7, "Status": 1, "Comment": "", "StartDate": "", "EndDate": ""}])";
  ASSERT_EQ(RunAdmin(game.dataFolder(), {"table", "--name", "EventSurgerySeason", "--file", rows.string()}), 0);
  const Json list =
      services::FlattenRows(ServiceDriver::Body(game.Await([&](auto done) { backend.GetChartList(done); })));
  for (const Json& chart : list) {
    if (chart["ChartName"] != "EventSurgerySeason") continue;
    // The list holds the file id as a number, while the contents call takes it as text.
    const Json content = services::FlattenRows(
        ServiceDriver::Body(backend.GetChartContents(std::to_string(chart["SelectedChartFileId"].get<int>()))));
    EXPECT_EQ(content[0]["Index"], 7);
  }

  const std::filesystem::path picture = game.dataFolder() / "banner.png";
  Bitmap(8, 4, {255, 201, 60, 255}).SavePng(picture);
  ASSERT_EQ(
      RunAdmin(game.dataFolder(), {"notice", "--title", "Spring", "--content", "Look.", "--image", picture.string()}),
      0);
  const Json notices =
      services::FlattenRows(ServiceDriver::Body(game.Await([&](auto done) { backend.GetNoticeList(done); })));
  // The key is the bare file name, and the picture is found under that name in the uploads folder.
  EXPECT_EQ(notices[0]["imageKey"], "banner.png");
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "uploads" / "banner.png"));
  // A key that climbs out of its folder with ".." is refused.
  EXPECT_EQ(RunAdmin(game.dataFolder(), {"notice", "--title", "x", "--content", "y", "--image-key", "../device.json"}),
            1);

  ASSERT_EQ(RunAdmin(game.dataFolder(), {"version", "1.3.0", "--type", "2"}), 0);
  EXPECT_EQ(ServiceDriver::Body(backend.GetLatestVersion())["version"], "1.3.0");
  EXPECT_EQ(RunAdmin(game.dataFolder(), {"version", "1.3; DROP"}), 1);

  ASSERT_EQ(RunAdmin(game.dataFolder(), {"maintenance", "on"}), 0);
  EXPECT_TRUE(backend.GetServerTime().IsMaintenanceError());
  // Left on, maintenance would answer the insert below in place of the 403.
  ASSERT_EQ(RunAdmin(game.dataFolder(), {"maintenance", "off"}), 0);

  ASSERT_EQ(RunAdmin(game.dataFolder(), {"block", "Patient"}), 0);
  EXPECT_EQ(backend.InsertRow("GameData", {}).statusCode, "403");
  // Players are blocked by nickname, and a name without an account gives 1.
  EXPECT_EQ(RunAdmin(game.dataFolder(), {"block", "Nobody"}), 1);
}

}  // namespace
}  // namespace pellido
