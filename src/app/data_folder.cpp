/*
 * Finds the folder for saved progress, makes sure it can be written, and holds an exclusive lock
 * on a file in it for as long as the object lives.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/errors.h"

namespace pellido {

std::filesystem::path DataFolder::DefaultPath() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "pellido";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/pellido";
  throw engine::FatalError("No home folder to keep progress in; pass --data-dir");
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
  const auto refuse = [this](const std::string& why) {
    return engine::FatalError("Cannot write to " + path_.string() + ": " + why);
  };
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) throw refuse(error.message());
  // An existing folder passes the step above even if it is read-only.
  if (access(path_.c_str(), W_OK) != 0) throw refuse(std::strerror(errno));

  // The system drops the lock with the process, however that ends.
  lock_ = open((path_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (lock_ < 0) throw refuse(std::strerror(errno));
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor has to be closed here.
    close(lock_);
    throw engine::FatalError("Pellido is already running on " + path_.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace pellido
