/*
 * Advances the time of each listed source itself, with or without a device. Sources enter through
 * Begin under a fresh voice number and leave through End; between them Update mirrors their state
 * on the device.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app_state.h"
#include "engine/core/errors.h"

namespace engine {

Mixer& Audio() { return AppState<Mixer>(); }

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::OpenDevice() {
  // The old device must go first: its destructor clears the current context, which would otherwise
  // undo the new device's.
  device_.reset();
  device_ = AudioDevice::Open();
  return device_ != nullptr;
}

float Mixer::Decibels(const std::string& group) const {
  const auto found = decibels_.find(group);
  return found == decibels_.end() ? 0 : found->second;
}

void Mixer::Begin(AudioSource& source) {
  source.voice_ = ++lastVoice_;
  sources_.push_back(&source);
  onPlay.Emit(*source.clip_);
}

void Mixer::End(AudioSource& source) {
  std::erase(sources_, &source);
  if (device_) device_->Stop(source.voice_);
}

void Mixer::Update(float seconds) {
  if (device_ && !device_->IsConnected()) {
    // The new device knows no voices, so the Sync calls below recreate them at their present
    // times.
    OpenDevice();
    Guarded([this] { onDeviceChanged.Emit(); });
  }
  // Loops over a copy, because Stop erases the source from sources_.
  for (AudioSource* source : std::vector(sources_)) {
    if (device_) {
      const float decibels = Decibels(source->group);
      // Decibels become a factor: 0 gives 1, -20 gives 0.1, and -80 or less gives exact silence.
      const float gain = decibels <= kSilentDecibels ? 0 : source->volume * std::pow(10.f, decibels / 20);
      device_->Sync(source->voice_, *source->clip_,
                    {gain, source->pitch, source->time_, source->loops, source->isPaused_});
    }
    if (source->isPaused_) continue;
    const float length = source->clip_->Seconds();
    if (source->time_ >= length && !source->loops) {
      source->Stop();
      continue;
    }
    source->time_ += seconds * source->pitch;
    // With a length of 2, a time of 2.5 wraps to 0.5. A zero length would divide by zero.
    if (source->loops && length > 0) source->time_ = Repeat(source->time_, length);
  }
}

void Mixer::SetSuspended(bool suspended) {
  if (device_) device_->SetSuspended(suspended);
}

}  // namespace engine
