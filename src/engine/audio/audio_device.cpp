/*
 * Plays the mixer's voices through OpenAL. Each voice number owns one source, and each clip owns
 * one buffer, decoded when a voice first needs it and kept until the device closes. Sync creates
 * the source for an unknown voice and afterwards only pushes state to it, so the caller repeats it
 * to keep a voice current and calls Stop to release it.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

// A machine without speakers is normal, yet the sound libraries report each backend they try on standard error.
// The game says it once in its own log instead.
ALCdevice* OpenQuietly() {
  // Flushed first, so that text still buffered reaches the real stream and not the sink.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Redirects only when both descriptors are valid: without the saved one, standard error could
  // not be restored.
  if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0 && sink >= 0) dup2(saved, STDERR_FILENO);
  if (sink >= 0) close(sink);
  if (saved >= 0) close(saved);
  return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = OpenQuietly();
  if (!device) return nullptr;
  // The limiter keeps a crowded battle from clipping.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    // No AudioDevice owns the handle yet, so it has to be closed here.
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<AudioDevice>(device, context);
}

AudioDevice::~AudioDevice() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  // Both need the context, which is therefore released and destroyed afterwards, and the device
  // last.
  for (const auto& [voice, source] : voices_) alDeleteSources(1, &source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool AudioDevice::IsConnected() const {
  // Starts as true, so a query that writes nothing reads as connected.
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
  // The key is the clip's address, so a clip must stay where it is for as long as the device
  // lives.
  const auto [entry, isNew] = buffers_.try_emplace(&clip);
  if (isNew) {
    const std::vector<float> samples = clip.Decode();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), clip.sampleRate);
  }
  return entry->second;
}

void AudioDevice::Sync(uint64_t voice, const AudioClip& clip, const VoiceState& state) {
  const auto [entry, isNew] = voices_.try_emplace(voice);
  ALuint& source = entry->second;
  if (isNew) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // A voice may be new here yet already under way, as after a device change; it then starts at
    // its current time.
    alSourcef(source, AL_SEC_OFFSET, state.time);
  }
  alSourcef(source, AL_GAIN, state.gain);
  alSourcef(source, AL_PITCH, state.pitch);
  alSourcei(source, AL_LOOPING, state.loops);
  ALint status = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &status);
  if (state.isPaused && status == AL_PLAYING) alSourcePause(source);
  // A source that has played out is AL_STOPPED and matches neither case, so it is not started
  // again. A voice that is new and paused stays AL_INITIAL until it is resumed.
  if (!state.isPaused && (status == AL_INITIAL || status == AL_PAUSED)) alSourcePlay(source);
}

void AudioDevice::Stop(uint64_t voice) {
  // Extracting an unknown voice gives an empty node, so stopping it does nothing.
  if (const auto entry = voices_.extract(voice)) alDeleteSources(1, &entry.mapped());
}

void AudioDevice::SetSuspended(bool suspended) {
  suspended ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

}  // namespace engine
