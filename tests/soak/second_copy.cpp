// A second copy of the real program on a data folder that a running game holds: it must say so and leave the
// folder as it was.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/data_folder.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace pellido::soak {
namespace {

// The game program is built beside this one.
std::filesystem::path GameProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellido";
}

std::string RunAndListen(const std::string& command, int& status) {
  std::string said;
  FILE* out = popen((command + " 2>&1").c_str(), "r");
  if (!out) throw std::runtime_error("cannot start " + command);
  for (char buffer[256]; fgets(buffer, sizeof buffer, out);) said += buffer;
  status = pclose(out);
  return said;
}

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

void StartSecondCopy() {
  if (!std::filesystem::exists(GameProgram())) throw Finding("the game program is not built beside the soak");
  TempFolder folder;
  // The first copy holds the folder as the game does, from its start to its end.
  const ChildProcess first = StartChild([&](int ready) {
    const DataFolder held(folder.path());
    [[maybe_unused]] const ssize_t said = write(ready, "1", 1);
    pause();
    return 0;
  });
  char sign = 0;
  if (read(first.output, &sign, 1) != 1) throw Finding("the first copy could not hold the data folder");
  close(first.output);
  const auto before = std::distance(std::filesystem::directory_iterator(folder.path()), {});

  int status = 0;
  // Without a display as well, so that the refusal must come before any window is asked for.
  const std::string said = RunAndListen(
      fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} --data-dir {}", Quoted(GameProgram()), Quoted(folder.path())),
      status);
  kill(first.pid, SIGTERM);
  waitpid(first.pid, nullptr, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1 || said.find("already running") == said.npos)
    throw Finding(fmt::format("a second copy on a held data folder said \"{}\" and ended with {}", said, status));
  if (std::distance(std::filesystem::directory_iterator(folder.path()), {}) != before)
    throw Finding("a refused second copy wrote into the data folder");
}

}  // namespace pellido::soak
