// Runs the operator's tool, pellido-admin, which is built beside the tests, on a game's data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pellido {

// Its exit status; its output is dropped.
int RunAdmin(const std::filesystem::path& dataFolder, std::vector<std::string> arguments);

}  // namespace pellido
