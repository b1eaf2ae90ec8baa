// The whole game, from the splash on, with a data folder of its own.
#pragma once

#include "support/driver.h"
#include "support/temp_folder.h"

namespace pellido {

class Game : public Driver {
 public:
  explicit Game(uint64_t seed = 1, DateTime now = kTestStart);
  ~Game() override { DropApp(); }

  const std::filesystem::path& dataFolder() const { return folder_.path(); }

  // Quits in good order and starts again on the same data folder, at the splash.
  void Relaunch();
  // The same after a sudden death: nothing gets to save.
  void KillAndRelaunch();

 private:
  void Launch();

  TempFolder folder_;
};

// The start-up has made the main scene the active one.
bool InMainScene();

}  // namespace pellido
