// A sound file: assets/sound/<key>.ogg or .wav. Its length is known at once; samples are decoded only to be heard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
  std::string key;
  std::string path;
  int channels = 1;
  int sampleRate = 0;
  int64_t frames = 0;

  // Throws FatalError when there is no such sound.
  static const AudioClip& Get(std::string_view key);
  static bool Exists(std::string_view key);

  float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
  // Interleaved, from -1 to 1.
  std::vector<float> Decode() const;
};

}  // namespace engine
