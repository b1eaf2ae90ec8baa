// Keeps every playing source's time, applies group volumes and, when there is a device, mirrors the sources on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

struct AudioClip;
class AudioDevice;
class AudioSource;

class Mixer {
 public:
  static constexpr float kSilentDecibels = -80;

  Mixer();
  ~Mixer();

  // False when there is none; the game is then silent.
  bool OpenDevice();

  void SetDecibels(const std::string& group, float decibels) { decibels_[group] = decibels; }
  float Decibels(const std::string& group) const;
  const std::vector<AudioSource*>& sources() const { return sources_; }

  Signal<const AudioClip&> onPlay;
  // The output was unplugged or replaced.
  Signal<> onDeviceChanged;

 private:
  friend class App;
  friend class AudioSource;

  void Begin(AudioSource& source);
  void End(AudioSource& source);
  void Update(float seconds);
  void SetSuspended(bool suspended);

  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::map<std::string, float> decibels_;
  uint64_t lastVoice_ = 0;
};

Mixer& Audio();

}  // namespace engine
