// The few building blocks that every recipe is made of: oscillators that glide, envelopes, a resonant filter, noise,
// and a mono buffer to mix them into. Everything is deterministic, so the generator always writes the same files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 32000;

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// Attack to full, fall toward the sustain level, hold it for the voice's length, then release.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.1f;  // time constant of the fall
  float sustain = 0;
  float release = 0.03f;  // time constant after the length
};

struct Voice {
  Wave wave = Wave::Sine;
  float hz = 440;
  float toHz = 0;  // when set, the pitch glides there exponentially over the length
  float length = 0.1f;
  Envelope envelope;
  float gain = 1;
  float duty = 0.25f;                // of the pulse
  float vibratoHz = 0, vibrato = 0;  // depth in semitones
  float tremoloHz = 0, tremolo = 0;  // depth from 0 to 1
  float fmRatio = 0, fmIndex = 0;    // a sine modulator, its index in radians following the envelope
  float detune = 0;                  // cents of a second oscillator beside the first
  Filter filter = Filter::None;
  float cutoff = 2000, toCutoff = 0;  // toCutoff glides like toHz
  float resonance = 0.7f;             // the filter's Q
};

// Note names such as "C5", "F#3" or "Bb4" to hertz.
float NoteHz(std::string_view name);
float Semitones(float hz, float semitones);

class Track {
 public:
  explicit Track(float seconds, int rate = kEffectRate);

  void Play(float at, const Voice& voice);
  void Mix(float at, const Track& other, float gain = 1);
  // Shortcuts for the usual shapes.
  void Tone(float at, Wave wave, float hz, float toHz, float length, float gain, Envelope envelope = {});
  void Noise(float at, Filter filter, float cutoff, float toCutoff, float length, float gain, Envelope envelope = {});

  void Gain(float gain);
  // Repeats the track into itself; with `looped` the echoes run round the end, for a seamless loop.
  void Echo(float seconds, float feedback, float wet, bool looped = false);
  void FadeOut(float seconds);
  void Normalize(float peak);
  // Folds whatever rings past `seconds` back onto the start and cuts the rest, so the track loops without a seam.
  void Wrap(float seconds);

  float Peak() const;
  float Rms() const;
  float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
  int rate() const { return rate_; }
  const std::vector<float>& samples() const { return samples_; }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  int rate_;
  uint32_t noiseSeed_ = 0x9E3779B9u;
};

}  // namespace soundgen
