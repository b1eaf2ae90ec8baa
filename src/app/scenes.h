// The one place where the game is put together: its services and its scenes.
#pragma once

#include <filesystem>

namespace pellido {

// Sets the running App up and has it load the splash scene. Everything it stores goes into `dataFolder`.
void AssembleGame(const std::filesystem::path& dataFolder);

}  // namespace pellido
