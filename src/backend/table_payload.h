// A player's row on its way to or from the backend.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ordered_map.h"

namespace pellido::Quenda::Backend {

// Column name to text, in column order.
using Param = engine::OrderedMap<std::string, std::string>;
// The message is empty after a success.
using SaveHandler = std::function<void(bool isSuccess, const std::string& message)>;

struct TablePayload {
  std::string tableName;
  std::string indate;  // the row's id
  Param data;
  std::string updatedAt;
};

}  // namespace pellido::Quenda::Backend
