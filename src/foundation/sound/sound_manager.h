// Plays every effect and the music by key. Caps, intervals and probabilities keep bursts of one effect from piling
// up; a sound that is skipped has the id 0, which is safe to stop.
#pragma once

#include <array>
#include <map>

#include "foundation/singleton.h"
#include "foundation/sound/sound_settings.h"

namespace pellido {

class SoundSource;

class SoundManager : public SingletonPersistent<SoundManager> {
 public:
  enum class eBgm { None = -1, Home, Game };

  explicit SoundManager(SoundSettings settings = GameSoundSettings());

  eBgm _BgmType = eBgm::None;
  int _BgmAudioId = 0;

  // Ids go back to the pool with their source: forget one once its sound is stopped.
  int Play(std::string_view audioKey);
  void Stop(int sourceId);
  void Pause(int sourceId, bool pause);

  // These three leave the music alone.
  void Stop(std::string_view audioKey);  // only the oldest of that key
  void StopAll();
  void PauseAll(bool pause);

  void PlayBgm(eBgm bgm);
  void StopBgm();

  // From 0 to 1.
  void SetAudioMixer(eAudioMixer type, float value);
  float GetVolume(eAudioMixer type) const { return volumes_[static_cast<size_t>(type)]; }

  eAudioChannel GetChannel(std::string_view audioKey) const;
  const Audio* GetAudio(std::string_view audioKey) const;
  SoundSource* GetSource(int sourceId) const;
  // For a source that has ended.
  void Remove(int sourceId);

 private:
  struct AudioPlayback {
    double AudioStartTime = 0;  // seconds on the frame clock, which no change of date can turn back
    int AudioPlaybackCount = 0;
  };

  void OnCreated() override;
  void Register(const SoundSettings& settings);
  void OnDeviceChanged();
  bool IsSkipped(const Audio& audio) const;
  // A snapshot, oldest first: stopping a source unregisters it.
  std::vector<SoundSource*> LiveEffects() const;

  std::map<eAudioChannel, Channel> _DicChannel;
  std::map<std::string, Audio, std::less<>> _DicAudios;
  std::map<std::string, AudioPlayback, std::less<>> _DicPlaybacks;
  OrderedMap<int, SoundSource*> _DicSources;
  std::array<float, 2> volumes_{1, 1};
};

}  // namespace pellido
