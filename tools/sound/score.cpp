/*
 * Turns text into sound on a track: Notes reads pitches with lengths, and Beat reads a drum
 * pattern with one character per step. Both count in steps and use StepTime to find where a step
 * falls in the track. The drums below share the signature that Beat calls, and each scales its
 * layers by the velocity it is handed.
 */
#include "sound/score.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {
namespace {

// Parts between separators, without empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  // The parts are views into the caller's text, so they must not outlive it.
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t end = text.find_first_of(separators);
    if (end != 0) parts.push_back(text.substr(0, end));
    // Without this stop, end + 1 would wrap to 0 and the loop would never finish.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace

// Returns the steps used, rests included, so that a caller can tell where the next phrase starts.
// For example, "C4+E4:2 r:2" plays two notes together for two steps, rests for two and returns 4.
// Bar lines only separate tokens; nothing checks the length of a bar.
int Score::Notes(Track& track, int startStep, std::string_view text, const Voice& instrument, float legato) const {
  int step = startStep;
  for (std::string_view token : Split(text, " \n\t|")) {
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("A note without a length: " + std::string(token));
    const int steps = std::stoi(std::string(token.substr(colon + 1)));
    const std::vector<std::string_view> chord = Split(token.substr(0, colon), "+");
    if (chord.front() != "r") {
      for (std::string_view name : chord) {
        Voice voice = instrument;
        voice.hz = NoteHz(name);
        voice.length = StepTime(steps) * legato;
        // Dividing by the root of the note count keeps chords about as loud as single notes: each
        // of four notes gets half the gain.
        voice.gain = instrument.gain / std::sqrt(static_cast<float>(chord.size()));
        track.Play(StepTime(step), voice);
      }
    }
    step += steps;
  }
  return step - startStep;
}

// The pattern repeats until the steps run out, so "x.o." over 8 steps plays twice. It needs at
// least one character, because its length is the divisor. Characters other than X, x and o are
// silent.
void Score::Beat(Track& track, int startStep, int steps, std::string_view pattern, const Hit& hit) const {
  for (int i = 0; i < steps; ++i) {
    const char mark = pattern[static_cast<size_t>(i) % pattern.size()];
    const float velocity = mark == 'X' ? 1.f : mark == 'x' ? 0.75f : mark == 'o' ? 0.4f : 0.f;
    if (velocity > 0) hit(track, StepTime(startStep + i), velocity);
  }
}

// The falling sine is the body, and 10 ms of noise adds the click of the beater.
void Kick(Track& track, float at, float velocity) {
  track.Tone(at, Wave::Sine, 150, 42, 0.12f, velocity, {.attack = 0.001f, .decay = 0.14f, .release = 0.05f});
  track.Noise(at, Filter::LowPass, 2500, 600, 0.01f, 0.25f * velocity, {.attack = 0.0005f, .decay = 0.008f});
}

void Snare(Track& track, float at, float velocity) {
  track.Tone(at, Wave::Triangle, 220, 160, 0.05f, 0.45f * velocity, {.attack = 0.001f, .decay = 0.05f});
  track.Noise(at, Filter::BandPass, 3800, 2500, 0.12f, 0.9f * velocity,
              {.attack = 0.001f, .decay = 0.07f, .release = 0.04f});
}

// Three short bursts 11 ms apart blur into one clap, and the longer tail starts where a fourth
// would fall, at 33 ms.
void Clap(Track& track, float at, float velocity) {
  for (int i = 0; i < 3; ++i) {
    track.Noise(at + 0.011f * static_cast<float>(i), Filter::BandPass, 1600, 1400, 0.01f, 0.7f * velocity,
                {.attack = 0.0005f, .decay = 0.008f});
  }
  track.Noise(at + 0.033f, Filter::BandPass, 1500, 1100, 0.1f, 0.6f * velocity, {.attack = 0.001f, .decay = 0.06f});
}

void Hat(Track& track, float at, float velocity) {
  track.Noise(at, Filter::HighPass, 8000, 0, 0.03f, 0.35f * velocity, {.attack = 0.0005f, .decay = 0.018f});
}

void OpenHat(Track& track, float at, float velocity) {
  track.Noise(at, Filter::HighPass, 7000, 0, 0.18f, 0.3f * velocity,
              {.attack = 0.001f, .decay = 0.12f, .release = 0.05f});
}

void Shaker(Track& track, float at, float velocity) {
  track.Noise(at, Filter::BandPass, 6500, 0, 0.04f, 0.3f * velocity, {.attack = 0.008f, .decay = 0.02f});
}

void Crash(Track& track, float at, float velocity) {
  track.Noise(at, Filter::HighPass, 4000, 0, 1.2f, 0.4f * velocity, {.attack = 0.001f, .decay = 0.6f});
}

// The pitch is captured by value, so the returned hit stays valid after this call. Tom(100) drops
// from 160 to 100 Hz.
Hit Tom(float hz) {
  return [hz](Track& track, float at, float velocity) {
    track.Tone(at, Wave::Sine, hz * 1.6f, hz, 0.15f, 0.8f * velocity, {.attack = 0.001f, .decay = 0.18f});
  };
}

}  // namespace soundgen
