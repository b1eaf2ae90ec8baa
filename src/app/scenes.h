// The one place where the game is put together: its services and its scenes.
#pragma once

#include <filesystem>

namespace engine {
class Node;
}  // namespace engine

namespace pellido {

// Sets the running App up and has it load the splash scene. Everything it stores goes into `dataFolder`.
void AssembleGame(const std::filesystem::path& dataFolder);

// The lobby and the runs: the screen framework, to which each area adds its screens.
void BuildMainScene(engine::Node& root);

}  // namespace pellido
