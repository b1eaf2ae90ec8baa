/*
 * Reads the command line, then runs the game from claiming the data folder to shutting the app
 * down. Errors thrown on the way end up in one place, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/data_folder.h"
#include "app/scenes.h"
#include "engine/app.h"
#include "engine/audio/mixer.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/window.h"

namespace {

void Play(const std::filesystem::path& dataPath, uint64_t seed) {
  using namespace engine;
  // Declared first, so the lock is taken before the log file is opened and released after the app
  // and window are gone.
  const pellido::DataFolder folder(dataPath);
  Window window("Pellido", "brand/icon");
  Log::SetFile(folder.path() / "pellido.log");

  App app(seed, std::make_shared<SystemClock>());
  if (!Audio().OpenDevice()) Log::Warning("No audio device; playing without sound");
  pellido::AssembleGame(folder.path());
  window.Run(app);
  app.Shutdown();
  // A failure kept by the app is thrown after the shutdown, so the exit code still shows it.
  if (app.failure()) throw FatalError(*app.failure());
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataPath;
  uint64_t seed = std::random_device()();

  CLI::App options("Pellido: a small medical robot against sixty floors of germs.", "pellido");
  options.set_version_flag("--version", "pellido " PELLIDO_VERSION);
  options.add_option("--data-dir", dataPath, "Where progress is kept (default: ~/.local/share/pellido)")
      ->type_name("DIR");
  options.add_option("--seed", seed, "Seed of the game's random draws")->type_name("N");
  CLI11_PARSE(options, argc, argv);

  try {
    // The default is worked out when no folder is given, so --data-dir works without a HOME.
    Play(dataPath.empty() ? pellido::DataFolder::DefaultPath() : std::filesystem::path(dataPath), seed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellido: {}\n", error.what());
    return 1;
  }
}
