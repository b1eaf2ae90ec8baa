#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/render/bitmap.h"
#include "services/backend/typed_json.h"
#include "services/service_fixture.h"

extern char** environ;

namespace pellido {
namespace {

// Runs pellido-admin, which is built beside the tests, on the data folder; returns its exit status.
int Admin(const std::filesystem::path& dataFolder, std::vector<std::string> arguments) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellido-admin";
  arguments.insert(arguments.begin(), {program.string(), "--data-dir", dataFolder.string()});
  std::vector<char*> argv;
  for (std::string& each : arguments) argv.push_back(each.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AdminTest, TheOperatorReachesARunningGamesService) {
  // The operator's tool runs on the system's clock.
  ServiceDriver game(SystemClock().Now());
  game.SignInGuest("Patient");
  auto& backend = game.backend();
  const auto titles = [&] {
    std::vector<std::string> found;
    const Json body = ServiceDriver::Body(game.Await([&](auto done) { backend.GetPostList(10, done); }));
    for (const Json& mail : body["postList"]) found.push_back(mail["title"]);
    return found;
  };

  ASSERT_EQ(Admin(game.dataFolder(), {"mail", "--to", "Patient", "--title", "Get well", "--content", "Soon.",
                                      "--rewards", R"([{"Type": "Gem", "Amount": 5}])"}),
            0);
  EXPECT_EQ(titles().front(), "Get well");
  EXPECT_EQ(Admin(game.dataFolder(), {"mail", "--title", "Bad", "--content", "x", "--rewards", "[{\"Type\": 1}]"}), 1);
  EXPECT_EQ(titles().front(), "Get well") << "a refused mail is not sent";

  ASSERT_EQ(Admin(game.dataFolder(), {"coupon", "--code", "SPRING", "--rewards", R"([{"Type": "Gold", "Amount": 9}])"}),
            0);
  EXPECT_TRUE(game.Await([&](auto done) { backend.UseCoupon("SPRING", done); }).isSuccess);

  const std::filesystem::path rows = game.dataFolder() / "seasons.json";
  std::ofstream(rows) << R"([{"Index": 7, "Status": 1, "Comment": "", "StartDate": "", "EndDate": ""}])";
  ASSERT_EQ(Admin(game.dataFolder(), {"table", "--name", "EventSurgerySeason", "--file", rows.string()}), 0);
  const Json list =
      services::FlattenRows(ServiceDriver::Body(game.Await([&](auto done) { backend.GetChartList(done); })));
  for (const Json& chart : list) {
    if (chart["ChartName"] != "EventSurgerySeason") continue;
    const Json content = services::FlattenRows(
        ServiceDriver::Body(backend.GetChartContents(std::to_string(chart["SelectedChartFileId"].get<int>()))));
    EXPECT_EQ(content[0]["Index"], 7);
  }

  const std::filesystem::path picture = game.dataFolder() / "banner.png";
  Bitmap(8, 4, {255, 201, 60, 255}).SavePng(picture);
  ASSERT_EQ(
      Admin(game.dataFolder(), {"notice", "--title", "Spring", "--content", "Look.", "--image", picture.string()}), 0);
  const Json notices =
      services::FlattenRows(ServiceDriver::Body(game.Await([&](auto done) { backend.GetNoticeList(done); })));
  EXPECT_EQ(notices[0]["imageKey"], "banner.png");
  EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "uploads" / "banner.png"));
  EXPECT_EQ(Admin(game.dataFolder(), {"notice", "--title", "x", "--content", "y", "--image-key", "../device.json"}), 1);

  ASSERT_EQ(Admin(game.dataFolder(), {"version", "1.3.0", "--type", "2"}), 0);
  EXPECT_EQ(ServiceDriver::Body(backend.GetLatestVersion())["version"], "1.3.0");
  EXPECT_EQ(Admin(game.dataFolder(), {"version", "1.3; DROP"}), 1);

  ASSERT_EQ(Admin(game.dataFolder(), {"maintenance", "on"}), 0);
  EXPECT_TRUE(backend.GetServerTime().IsMaintenanceError());
  ASSERT_EQ(Admin(game.dataFolder(), {"maintenance", "off"}), 0);

  ASSERT_EQ(Admin(game.dataFolder(), {"block", "Patient"}), 0);
  EXPECT_EQ(backend.InsertRow("GameData", {}).statusCode, "403");
  EXPECT_EQ(Admin(game.dataFolder(), {"block", "Nobody"}), 1);
}

}  // namespace
}  // namespace pellido
