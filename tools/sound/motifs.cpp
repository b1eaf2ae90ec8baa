/*
 * Builds each gesture by layering notes on the caller's track, starting at the time it is given
 * and deriving envelopes and overtones from a few arguments. Sparkle is made of chimes, and
 * Arpeggio takes its instrument as a function. None of them sets a final level, so a recipe
 * normalizes after its last layer.
 */
#include "sound/motifs.h"

#include <algorithm>

namespace soundgen {
namespace {

// Above this pitch Bell weakens its modulation in proportion: at 2000 Hz the index is half of what
// it is at 1000 Hz.
constexpr float kBrightestBellHz = 1000;

// A tiny generator of its own, so that each sound's scatter depends only on its seed.
float Scatter(unsigned& state) {
  state = state * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(state >> 8) / 16777216.f;
}

}  // namespace

void Bell(Track& track, float at, float hz, float gain, float decay, float bright) {
  const Envelope ring{.attack = 0.001f, .decay = decay, .release = decay * 0.5f};
  // High bells get fewer partials, which would otherwise pile up near the top of the hearing range and fold back.
  const float index = 1.6f * bright * std::min(1.f, kBrightestBellHz / hz);
  track.Play(at, {.hz = hz, .length = decay * 3, .envelope = ring, .gain = gain, .fmRatio = 3.5f, .fmIndex = index});
  // This partial gets a third of the main note's length, so it colours the strike and leaves the
  // tail alone.
  track.Play(at, {.hz = hz * 2.76f,
                  .length = decay,
                  .envelope = {.attack = 0.001f, .decay = decay * 0.3f},
                  .gain = 0.25f * gain * bright});
}

void Chime(Track& track, float at, float hz, float gain, float decay) {
  const Envelope ring{.attack = 0.003f, .decay = decay, .release = decay * 0.4f};
  track.Play(at, {.hz = hz, .length = decay * 3, .envelope = ring, .gain = gain});
  track.Play(at, {.hz = hz * 2, .length = decay, .envelope = ring, .gain = 0.3f * gain});
}

void Pluck(Track& track, float at, float hz, float gain, float decay) {
  track.Play(at, {.wave = Wave::Saw,
                  .hz = hz,
                  .length = decay * 2,
                  .envelope = {.attack = 0.002f, .decay = decay, .release = decay * 0.5f},
                  .gain = gain,
                  .filter = Filter::LowPass,
                  .cutoff = hz * 8,
                  .toCutoff = hz * 1.5f});
}

// The seed is a local copy that Scatter advances, so every call with the same seed starts the same
// sequence. Only the start times stay within the span; late chimes ring on past it.
void Sparkle(Track& track, float at, float span, int count, float gain, unsigned seed) {
  for (int i = 0; i < count; ++i) {
    const float when = at + span * Scatter(seed);
    const float hz = 2200 + 3800 * Scatter(seed);
    Chime(track, when, hz, gain * (0.5f + 0.5f * Scatter(seed)), 0.06f + 0.06f * Scatter(seed));
  }
}

// The envelope scales with the length, so a 2 second whoosh swells for 1.2 seconds.
void Whoosh(Track& track, float at, float length, float fromHz, float toHz, float gain) {
  track.Play(at, {.wave = Wave::Noise,
                  .length = length,
                  .envelope = {.attack = length * 0.6f, .decay = length * 0.5f, .release = length * 0.15f},
                  .gain = gain,
                  .filter = Filter::BandPass,
                  .cutoff = fromHz,
                  .toCutoff = toHz,
                  .resonance = 2});
}

void Pop(Track& track, float at, float fromHz, float toHz, float gain, float length) {
  track.Tone(at, Wave::Sine, fromHz, toHz, length, gain, {.attack = 0.001f, .decay = length, .release = 0.01f});
}

// Chime and Pluck fit as the instrument, but Bell does not: its sixth parameter is part of its
// type despite the default.
void Arpeggio(Track& track, float at, float spacing, std::initializer_list<std::string_view> notes, float gain,
              void (*play)(Track&, float, float, float, float), float decay) {
  float when = at;
  for (std::string_view note : notes) {
    play(track, when, NoteHz(note), gain, decay);
    when += spacing;
  }
}

}  // namespace soundgen
