// pellido-sound: writes every sound of the game from its recipe, and measures how loud they are alone and together.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <map>

#include "sound/recipes.h"
#include "sound/wav.h"

namespace soundgen {
namespace {

float Decibels(float level) { return 20 * std::log10(std::max(level, 1e-6f)); }

// Straight-line resampling is plenty for a measurement.
float At(const Track& track, double seconds) {
  const double position = seconds * track.rate();
  const auto index = static_cast<size_t>(position);
  const std::vector<float>& samples = track.samples();
  if (index + 1 >= samples.size()) return 0;
  const double weight = position - static_cast<double>(index);
  return static_cast<float>(samples[index] * (1 - weight) + samples[index + 1] * weight);
}

// The busiest moment a run is likely to have: the run music at its default volume under a boss that falls in a
// crowd, with every effect at the default effect volume and as many copies as the caps let through.
Track LoudestMoment() {
  constexpr float kMusicVolume = 0.35f, kEffectVolume = 0.85f;
  std::map<std::string_view, Track> made;
  for (const Recipe& recipe : Recipes()) made.emplace(recipe.key, recipe.make());
  const Track& music = made.at("bgm_game");
  const std::pair<std::string_view, float> cues[] = {
      {"boss_dead", 0},
      {"boom", 0.02f},
      {"laser_master_loop", 0},
      {"normal_bullet_lv2", 0},
      {"damage", 0},
      {"damage", 0.1f},
      {"damage", 0.2f},
      {"damage", 0.3f},
      {"normal_dead", 0.01f},
      {"normal_dead", 0.11f},
      {"normal_dead", 0.21f},
      {"knockback_bullet_lv2", 0.05f},
      {"eat_coin", 0.3f},
      {"eat_coin", 0.4f},
      {"eat_coin", 0.5f},
      {"get_ex_01", 0.15f},
      {"scissor_bullet_lv2", 0.1f},
      {"needle", 0.12f},
      {"recovery", 0.2f},
      {"shield_break", 0.25f},
  };
  Track mix(2.5f);
  const double musicStart = 8 * 16 * 60.0 / 150 / 4;  // the crash that opens the second half
  for (size_t i = 0; i < mix.samples().size(); ++i) {
    mix.samples()[i] = kMusicVolume * At(music, musicStart + static_cast<double>(i) / mix.rate());
  }
  for (const auto& [key, at] : cues) mix.Mix(at, made.at(key), kEffectVolume);
  return mix;
}

void Report(std::string_view name, const Track& track) {
  fmt::print("{:<22} {:>6.2f} s  peak {:>6.1f} dBFS  rms {:>6.1f} dBFS\n", name, track.Seconds(),
             Decibels(track.Peak()), Decibels(track.Rms()));
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
  using namespace soundgen;
  std::string folder, mixPath;
  CLI::App options("Writes the game's sounds from their recipes.", "pellido-sound");
  options.add_option("folder", folder, "Where the files go (assets/sound)")->required();
  options.add_option("--mix", mixPath, "Also write the loudest likely moment of a run to this file");
  CLI11_PARSE(options, argc, argv);

  std::filesystem::create_directories(folder);
  for (const Recipe& recipe : Recipes()) {
    const Track track = recipe.make();
    WriteWav(std::filesystem::path(folder) / (std::string(recipe.key) + ".wav"), Quantize(track));
    Report(recipe.key, track);
  }
  if (!mixPath.empty()) {
    const Track mix = LoudestMoment();
    WriteWav(mixPath, Quantize(mix));
    Report("loudest moment", mix);
  }
}
