// One playing sound. It comes from the pool, waits out its delay, fades in and out, and gives itself back.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_settings.h"

namespace pellido {

class SoundSource : public Component {
 public:
  SoundSource();

  int _AudioId = 0;
  std::string _AudioKey;
  float _AudioVolume = 1;
  float _AudioPitch = 1;
  float _StartOffset = 0;
  float _FadeInTime = 0;
  float _FadeOutTime = 0;
  bool _IsFade = false;
  bool _IsPause = false;

  void Set(int id, const std::string& key, const std::string& mixerGroup, const Audio& audio);
  void Play();
  // Fades out first when the key has a fade-out. Stopping a source that is already on its way out changes nothing.
  void Stop();
  void Pause(bool pause);
  void Despawn();

  // The pooled object's own number: never 0, and kept from one use to the next.
  int identity() const { return identity_; }
  bool IsStopping() const { return isStopping_; }
  const AudioSource& output() const { return output_; }

  static float GetRandomVolume(float lowest);
  static float GetRandomPitch(float semitones);

 private:
  void OnHidden() override;
  Routine PlayRoutine();
  Routine StopRoutine();

  const int identity_;
  AudioSource& output_;
  const AudioClip* clip_ = nullptr;
  bool isStopping_ = false;
};

}  // namespace pellido
