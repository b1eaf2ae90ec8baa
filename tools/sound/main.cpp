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

struct Moment {
  std::string_view name;
  std::string_view tune;
  double tuneStart;                                      // seconds into the tune
  std::vector<std::pair<std::string_view, float>> cues;  // effect keys and when they start
};

// The busiest moments the game is likely to have, with as many copies of an effect as its caps let through.
std::vector<Moment> BusiestMoments() {
  return {
      {"run",
       "bgm_game",
       8 * 16 * 60.0 / 150 / 4,  // a boss falls in a crowd, at the crash of the second half
       {{"boss_dead", 0},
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
        {"shield_break", 0.25f}}},
      {"lobby",
       "bgm_home",
       0,  // a special box is bought and opens on a special piece, as fast as it can
       {{"button_click", 0},
        {"se_sold", 0},
        {"gatcha_sp_00", 0.3f},
        {"gatcha_sp_01", 0.97f},
        {"gatcha_00", 1.97f},
        {"gatcha_03", 2.4f},
        {"button_click", 2.5f},
        {"gatcha_04", 3.6f},
        {"gatcha_05", 4.65f},
        {"get_item", 5.2f}}},
  };
}

// The moment mixed at the default volumes of the settings screen.
Track Mix(const Moment& moment, const std::map<std::string_view, Track>& made) {
  constexpr float kMusicVolume = 0.35f, kEffectVolume = 0.85f;
  const Track& music = made.at(moment.tune);
  Track mix(6);
  for (size_t i = 0; i < mix.samples().size(); ++i) {
    mix.samples()[i] = kMusicVolume * At(music, moment.tuneStart + static_cast<double>(i) / mix.rate());
  }
  for (const auto& [key, at] : moment.cues) mix.Mix(at, made.at(key), kEffectVolume);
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
  std::map<std::string_view, Track> made;
  CLI::App options("Writes the game's sounds from their recipes.", "pellido-sound");
  options.add_option("folder", folder, "Where the files go (assets/sound)")->required();
  options.add_option("--mix", mixPath, "Also write the busiest likely moments into this folder");
  CLI11_PARSE(options, argc, argv);

  std::filesystem::create_directories(folder);
  for (const Recipe& recipe : Recipes()) {
    const Track& track = made.emplace(recipe.key, recipe.make()).first->second;
    WriteWav(std::filesystem::path(folder) / (std::string(recipe.key) + ".wav"), Quantize(track));
    Report(recipe.key, track);
  }
  if (mixPath.empty()) return 0;
  std::filesystem::create_directories(mixPath);
  for (const Moment& moment : BusiestMoments()) {
    const Track mix = Mix(moment, made);
    WriteWav(std::filesystem::path(mixPath) / (std::string(moment.name) + ".wav"), Quantize(mix));
    Report(fmt::format("busiest {}", moment.name), mix);
  }
}
