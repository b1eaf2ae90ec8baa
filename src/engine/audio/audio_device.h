// The speakers, through OpenAL. It only follows what the Mixer tells it.
#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice {
 public:
  struct VoiceState {
    float gain, pitch, time;
    bool loops, isPaused;
  };

  // Null when there is no device.
  static std::unique_ptr<AudioDevice> Open();
  AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool IsConnected() const;
  // Starts the voice if it is new.
  void Sync(uint64_t voice, const AudioClip& clip, const VoiceState& state);
  void Stop(uint64_t voice);
  void SetSuspended(bool suspended);

 private:
  unsigned BufferOf(const AudioClip& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const AudioClip*, unsigned> buffers_;
  std::map<uint64_t, unsigned> voices_;
};

}  // namespace engine
