/*
 * Starts and stops a source's clip, keeping it listed in the mixer only while it has one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::Play(const AudioClip& clip) {
  // Ends the earlier clip first, so the source is not listed twice.
  Stop();
  if (!node().IsShown()) return;
  clip_ = &clip;
  time_ = 0;
  Audio().Begin(*this);
}

void AudioSource::Stop() {
  if (clip_) Audio().End(*this);
  clip_ = nullptr;
  isPaused_ = false;
}

}  // namespace engine
