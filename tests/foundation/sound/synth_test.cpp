// The generator's notation and its loop fold, on which every tune depends.
#include <gtest/gtest.h>

#include "sound/score.h"

namespace soundgen {
namespace {

// Copies the stretch into a track of its own so that Rms covers nothing else; the stretch must lie
// inside the source track.
float RmsBetween(const Track& track, float from, float to) {
  Track part(to - from, track.rate());
  const auto start = static_cast<size_t>(from * static_cast<float>(track.rate()));
  std::copy_n(track.samples().begin() + static_cast<std::ptrdiff_t>(start), part.samples().size(),
              part.samples().begin());
  return part.Rms();
}

TEST(SynthTest, NotesAreNamedInConcertPitch) {
  // A#3 and Bb3 are two spellings of one pitch and must give the same frequency.
  const std::pair<const char*, float> cases[] = {{"A4", 440},      {"C4", 261.63f},  {"A#3", 233.08f},
                                                 {"Bb3", 233.08f}, {"G#5", 830.61f}, {"C2", 65.41f}};
  for (const auto& [name, hz] : cases) EXPECT_NEAR(NoteHz(name), hz, 0.01f) << name;
  EXPECT_THROW(NoteHz("H2"), std::invalid_argument);
}

TEST(SynthTest, NotesRestsAndChordsFallOnTheirSteps) {
  const Score score{.bpm = 120};  // a step is 0.125 s
  Track track(2.5f);
  const Voice plain{.envelope = {.attack = 0.002f, .decay = 0, .release = 0.005f}};
  // The steps add up to 4 + 4 + 8 = 16, and the bar line adds none. C4 fills 0 to 0.5 s, the rest
  // lasts to 1 s and the chord to 2 s; the windows below keep clear of those edges.
  EXPECT_EQ(score.Notes(track, 0, "C4:4 r:4 | E4+G4:8", plain, 1), 16);
  EXPECT_GT(RmsBetween(track, 0.05f, 0.45f), 0.3f);
  EXPECT_LT(RmsBetween(track, 0.6f, 0.95f), 1e-3f) << "the rest is silent";
  EXPECT_GT(RmsBetween(track, 1.05f, 1.95f), 0.3f);
  EXPECT_LT(RmsBetween(track, 2.1f, 2.5f), 1e-3f);
  // A note without a length is an error, not a note of some default length.
  EXPECT_THROW(score.Notes(track, 0, "C4", plain), std::invalid_argument);
}

TEST(SynthTest, WhatRingsPastTheLoopComesBackAtItsStart) {
  Track track(1.5f);
  // The tone runs from 0.8 s to 1.2 s. Wrapping at 1 s moves its last 0.2 s to the start, leaving
  // silence between that tail and 0.8 s.
  track.Tone(0.8f, Wave::Sine, 440, 0, 0.4f, 1, {.attack = 0.01f, .decay = 0, .release = 0.01f});
  track.Wrap(1);
  EXPECT_FLOAT_EQ(track.Seconds(), 1);
  EXPECT_GT(RmsBetween(track, 0, 0.15f), 0.5f);
  EXPECT_LT(RmsBetween(track, 0.3f, 0.7f), 1e-3f);
}

}  // namespace
}  // namespace soundgen
