/*
 * Finds the assets folder by walking up from the running executable, remembers it, and resolves
 * the paths given to the other functions against it.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/errors.h"

namespace engine::Assets {

namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /a/b/game this tries /a/b/assets, then /a/assets; the file system's root itself is not
    // tried.
    for (fs::path folder = program.parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
      if (fs::is_directory(folder / "assets")) return folder / "assets";
    }
    throw FatalError("No assets folder beside or above " + program.string());
  }();
  return root;
}

bool Exists(std::string_view path) {
  // With an error code, a failed lookup returns false and does not throw.
  std::error_code error;
  return fs::is_regular_file(Root() / path, error);
}

std::string Read(std::string_view path) {
  std::ifstream file(Root() / path, std::ios::binary);
  if (!file) throw FatalError("Missing asset: " + (Root() / path).string());
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> keys;
  // A missing folder yields no entries, and so an empty list.
  std::error_code missing;
  const fs::path base = Root() / folder;
  for (const auto& entry : fs::recursive_directory_iterator(base, missing)) {
    // The extension is compared with its dot, as in ".ogg".
    if (entry.path().extension() == extension)
      keys.push_back(entry.path().lexically_relative(base).replace_extension());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace engine::Assets
