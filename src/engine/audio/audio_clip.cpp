/*
 * Finds a sound by key, caches its format and length, and decodes samples only on request. Get
 * reads no samples; each Decode opens the file again and returns a new buffer.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "engine/core/assets.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

std::string PathOf(std::string_view key) {
  // With both files present the .ogg is used, as it is tried first.
  for (const char* extension : {".ogg", ".wav"}) {
    const std::string path = "sound/" + std::string(key) + extension;
    if (Assets::Exists(path)) return Assets::Root() / path;
  }
  return {};
}

}  // namespace

bool AudioClip::Exists(std::string_view key) { return !PathOf(key).empty(); }

const AudioClip& AudioClip::Get(std::string_view key) {
  static Assets::Cache<AudioClip> cache;
  return *cache.Get(key, [key] {
    const std::string path = PathOf(key);
    if (path.empty()) throw FatalError("Missing asset: the sound " + std::string(key));
    const SndfileHandle file(path);
    if (file.error() || file.channels() > 2) throw FatalError("Bad asset " + path);
    return std::make_unique<AudioClip>(std::string(key), path, file.channels(), file.samplerate(), file.frames());
  });
}

std::vector<float> AudioClip::Decode() const {
  // Samples are interleaved, so 100 stereo frames need 200 floats, while readf counts in frames.
  std::vector<float> samples(frames * channels);
  SndfileHandle(path).readf(samples.data(), frames);
  return samples;
}

}  // namespace engine
