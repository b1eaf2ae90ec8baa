/*
 * Starts the tool as a child process with its output sent to /dev/null, waits for it and returns
 * its exit status.
 */
#include "support/admin_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pellido {

int RunAdmin(const std::filesystem::path& dataFolder, std::vector<std::string> arguments) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pellido-admin";
  arguments.insert(arguments.begin(), {program.string(), "--data-dir", dataFolder.string()});
  std::vector<char*> argv;
  // These pointers reach into the strings of arguments, which must not change until the child has
  // been spawned.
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
  // A child ended by a signal has no exit status and gives -1, as a failed spawn does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pellido
