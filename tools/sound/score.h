// Music written as text: notes with their lengths in steps, and drum patterns of one character a step.
#pragma once

#include <functional>
#include <string_view>

#include "sound/synth.h"

namespace soundgen {

// A drum or any other one-shot: where it starts and how hard it is hit, from 0 to 1.
using Hit = std::function<void(Track& track, float at, float velocity)>;

struct Score {
  float bpm = 120;
  int stepsPerBar = 16;  // sixteenth notes

  float StepSeconds() const { return 60 / bpm / 4; }
  float BarSeconds() const { return StepSeconds() * static_cast<float>(stepsPerBar); }
  float StepTime(int step) const { return StepSeconds() * static_cast<float>(step); }

  // "E5:2 G5:2 r:2 C5+E5+G5:4 |": each note, chord (joined with '+') or rest (r) lasts the given number of steps;
  // bar lines are only for reading. The instrument sounds for `legato` of each length. Returns the steps written.
  int Notes(Track& track, int startStep, std::string_view text, const Voice& instrument, float legato = 0.9f) const;
  // 'X' accented, 'x' normal, 'o' soft, anything else silent; repeated to fill `steps`.
  void Beat(Track& track, int startStep, int steps, std::string_view pattern, const Hit& hit) const;
};

// The kit. Each adds one hit.
void Kick(Track& track, float at, float velocity);
void Snare(Track& track, float at, float velocity);
void Clap(Track& track, float at, float velocity);
void Hat(Track& track, float at, float velocity);
void OpenHat(Track& track, float at, float velocity);
void Shaker(Track& track, float at, float velocity);
void Crash(Track& track, float at, float velocity);
Hit Tom(float hz);

}  // namespace soundgen
