// The files the generator writes: 16-bit mono WAV, rounded here so that a rewrite gives the same bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound/synth.h"

namespace soundgen {

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;
};

Pcm Quantize(const Track& track);
void WriteWav(const std::filesystem::path& path, const Pcm& pcm);
// Empty when the file cannot be read.
Pcm ReadWav(const std::filesystem::path& path);

}  // namespace soundgen
