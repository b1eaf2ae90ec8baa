// Plays one clip at a time, on real time. Its state is kept here and not in the device, so sounds end on time with
// or without one. Hiding the node stops it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

class AudioSource : public Component {
 public:
  // These may change while it plays.
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  std::string group;  // see Mixer::SetDecibels

  void Play(const AudioClip& clip);
  void Stop();
  void Pause() { isPaused_ = clip_ != nullptr; }
  void Resume() { isPaused_ = false; }

  bool IsPlaying() const { return clip_ && !isPaused_; }
  bool IsPaused() const { return isPaused_; }
  // Null once it has ended or was stopped.
  const AudioClip* clip() const { return clip_; }
  // Seconds into the clip.
  float time() const { return time_; }

 private:
  friend class Mixer;

  void OnHidden() override { Stop(); }

  const AudioClip* clip_ = nullptr;
  uint64_t voice_ = 0;
  float time_ = 0;
  bool isPaused_ = false;
};

// A straight slide of the volume, as the ear expects of a fade; on real time, so that it finishes in a frozen run.
inline Tween FadeVolume(AudioSource& source, float volume, float seconds) {
  return TweenField(source, source.volume, volume, seconds).Eased(Ease::Linear).Unscaled();
}

}  // namespace engine
