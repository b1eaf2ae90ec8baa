// The read-only files that ship with the program. Paths are relative to the assets folder.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Assets {

// The nearest "assets" folder beside or above the executable, so the working folder never matters.
const std::filesystem::path& Root();
bool Exists(std::string_view path);
// Throws FatalError when the file is missing.
std::string Read(std::string_view path);
// Every file with the extension below the folder, sorted, as "sub/name" without the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// Assets never change, so each is loaded once per process and shared by every App.
template <class T>
class Cache {
 public:
  // `load` returns a unique_ptr; an empty one is remembered as "no such asset".
  template <class Load>
  T* Get(std::string_view key, Load load) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, load()).first;
    return found->second.get();
  }

 private:
  std::map<std::string, std::unique_ptr<T>, std::less<>> entries_;
};

}  // namespace engine::Assets
