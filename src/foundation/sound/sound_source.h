// One playing sound. It comes from the pool, waits out its delay, fades in and out, and gives itself back.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_settings.h"

namespace pellido {

class SoundSource : public Component {
 public:
  SoundSource();

  const int _AudioId;  // never 0, and kept from one use to the next
  std::string _AudioKey;
  float _AudioVolume = 1;
  float _AudioPitch = 1;
  float _StartOffset = 0;
  float _FadeInTime = 0;
  float _FadeOutTime = 0;
  bool _IsFade = false;
  bool _IsPause = false;

  void Set(const std::string& mixerGroup, const Audio& audio);
  void Play();
  void Stop();
  void Pause(bool pause);
  void Despawn();

  const AudioSource& output() const { return output_; }

  static float GetRandomVolume(float lowest);
  static float GetRandomPitch(float semitones);

 private:
  void OnHidden() override;
  Routine PlayRoutine();
  Routine StopRoutine();
  Routine Fade(float from, float to, float seconds);

  AudioSource& output_;
  const AudioClip* clip_ = nullptr;
};

}  // namespace pellido
