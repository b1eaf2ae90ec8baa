// The folder that holds a player's progress, claimed by one running game at a time.
#pragma once

#include <filesystem>

namespace pellido {

class DataFolder {
 public:
  // $XDG_DATA_HOME/pellido, else ~/.local/share/pellido.
  static std::filesystem::path DefaultPath();

  // Creates the folder if need be. Throws FatalError if it cannot be written or another game is using it.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_;
};

}  // namespace pellido
