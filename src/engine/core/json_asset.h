// Reading a JSON asset so that any mistake in it ends in one message naming the file.
// The JSON library is slow to compile: include this from source files only.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/errors.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Returns what `read` makes of the document. Whatever it throws becomes a FatalError.
template <class Read>
auto ReadJsonAsset(const std::string& path, Read read) {
  const std::string text = Assets::Read(path);
  try {
    return read(Json::parse(text));
  } catch (const std::exception& error) {
    throw FatalError("Bad asset " + path + ": " + error.what());
  }
}

}  // namespace engine
