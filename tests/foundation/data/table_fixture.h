// A table store filled from a few tables written inline; every table left out reads as empty.
#pragma once

#include <map>

#include "foundation/data/data_manager.h"
#include "support/driver.h"

namespace pellido {

class TableFixture {
 public:
  static constexpr std::string_view kMissing = "<missing>";

  TableFixture() : store_(Scenes().PersistentRoot().AddChild("DataManager").Add<DataManager>()) {}

  TableFixture& With(std::string_view table, std::string text) {
    texts_[std::string(table)] = std::move(text);
    return *this;
  }
  DataManager& Load() {
    store_.LoadTables([this](std::string_view name) -> std::optional<std::string> {
      const auto text = texts_.find(name);
      if (text == texts_.end()) return "[]";
      if (text->second == kMissing) return std::nullopt;
      return text->second;
    });
    return store_;
  }
  DataManager& store() { return store_; }
  Driver& driver() { return driver_; }

 private:
  Driver driver_;
  DataManager& store_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace pellido
