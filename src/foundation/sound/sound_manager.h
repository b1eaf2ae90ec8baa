// Plays every effect and the music by key. Caps, intervals and probabilities keep bursts of one effect from piling
// up; a sound that is skipped has the id 0, which is safe to stop.
#pragma once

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
  int _BgmAudioId = 0;  // the music's source; 0 while none plays

  // Ids go back to the pool with their source: forget one once its sound is stopped.
  int Play(std::string_view audioKey);
  // With the key's fade-out.
  void Stop(int sourceId);
  void Pause(int sourceId, bool pause);

  // These three leave the music alone.
  void Stop(std::string_view audioKey);  // only the oldest of that key
  void StopAll();
  void PauseAll(bool pause);  // only the sounds alive now: later ones play

  void PlayBgm(eBgm bgm);
  void StopBgm();
  static std::string BgmKey(eBgm bgm);

  // From 0 to 1; 0 is -80 dB.
  void SetAudioMixer(eAudioMixer type, float value);
  float GetVolume(eAudioMixer type) const { return _DicMixer.at(type)._Volume; }

  eAudioChannel GetChannel(std::string_view audioKey) const;
  const Audio* GetAudio(std::string_view audioKey) const;
  SoundSource* GetSource(int sourceId) const;
  // A source from the pool, under the channel's holder.
  SoundSource& AddSource(eAudioChannel channel);
  static int GetSourceId(const SoundSource& source);
  // For a source that has ended.
  void Remove(int sourceId);

 private:
  struct AudioPlayback {
    std::string AudioKey;
    double AudioStartTime = 0;  // milliseconds since _AwakeTime
    int AudioPlaybackCount = 0;
  };

  void OnCreated() override;
  void Register();
  void OnDeviceChanged();
  bool IsSkipped(const Audio& audio, double now) const;
  double Now() const;
  // A snapshot, oldest first: stopping a source unregisters it.
  std::vector<SoundSource*> LiveEffects() const;

  // The settings as given; the dictionaries below are built from them once.
  std::vector<Mixer> _MixerList;
  std::vector<Channel> _ChannelList;
  AudioSegment _AudioSegment;
  std::map<eAudioMixer, Mixer> _DicMixer;
  std::map<eAudioChannel, Channel> _DicChannel;
  std::map<std::string, Audio, std::less<>> _DicAudios;
  std::map<std::string, AudioPlayback, std::less<>> _DicPlaybacks;
  OrderedMap<int, SoundSource*> _DicSources;
  // The app's unscaled clock: a correction of the game's date at sign-in must not silence a key for hours.
  double _AwakeTime = 0;
};

}  // namespace pellido
