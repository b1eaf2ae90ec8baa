/*
 * Converts a finished track to 16-bit samples and moves such samples to and from WAV files through
 * libsndfile; a failed write throws, while a failed read returns an empty Pcm.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>
#include <stdexcept>

namespace soundgen {

Pcm Quantize(const Track& track) {
  Pcm pcm{.rate = track.rate(), .channels = 1};
  pcm.samples.reserve(track.samples().size());
  for (float sample : track.samples()) {
    // Peaks beyond full scale are clipped after rounding: 0.5 becomes 16384, 1.2 becomes 32767.
    pcm.samples.push_back(static_cast<int16_t>(std::clamp(std::lround(sample * 32767.f), -32767l, 32767l)));
  }
  return pcm;
}

void WriteWav(const std::filesystem::path& path, const Pcm& pcm) {
  SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, pcm.channels, pcm.rate);
  // A frame holds one sample per channel, so channels must not be 0. A short write counts as
  // failure.
  const auto frames = static_cast<sf_count_t>(pcm.samples.size() / static_cast<size_t>(pcm.channels));
  if (file.error() || file.writef(pcm.samples.data(), frames) != frames) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

Pcm ReadWav(const std::filesystem::path& path) {
  SndfileHandle file(path.string());
  if (!std::filesystem::exists(path) || file.error()) return {};
  Pcm pcm{.rate = file.samplerate(), .channels = file.channels()};
  pcm.samples.resize(static_cast<size_t>(file.frames() * file.channels()));
  file.readf(pcm.samples.data(), file.frames());
  return pcm;
}

}  // namespace soundgen
