// The prologue's sounds: the night basement, the torch, the dust sheet and Pellido waking up, being registered and
// taking the player into the training simulation. The last line of each recipe sets its peak.
#include "sound/motifs.h"
#include "sound/recipes.h"
#include "sound/score.h"

namespace soundgen {
namespace {

// The basement door: a slow wooden creak that rises and wavers, then the latch.
Track PrologDoor() {
  Track track(1.3f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 180,
                 .toHz = 260,
                 .length = 0.9f,
                 .envelope = {.attack = 0.12f, .decay = 0.5f, .sustain = 0.6f, .release = 0.15f},
                 .gain = 0.35f,
                 .vibratoHz = 9,
                 .vibrato = 0.6f,
                 .filter = Filter::BandPass,
                 .cutoff = 900,
                 .toCutoff = 1400,
                 .resonance = 3});
  track.Noise(1.0f, Filter::BandPass, 2200, 1600, 0.02f, 0.5f, {.attack = 0.0008f, .decay = 0.02f});
  track.Tone(1.0f, Wave::Triangle, 300, 160, 0.06f, 0.35f, {.attack = 0.001f, .decay = 0.04f});
  track.Echo(0.11f, 0.3f, 0.25f);
  track.Normalize(0.45f);
  return track;
}

// The torch switch: a hard plastic click, then the bulb's faint hum coming up.
Track PrologTorch() {
  Track track(0.7f);
  track.Noise(0, Filter::HighPass, 3000, 3000, 0.008f, 0.7f, {.attack = 0.0005f, .decay = 0.006f});
  track.Tone(0, Wave::Square, 900, 500, 0.015f, 0.25f, {.attack = 0.0005f, .decay = 0.01f});
  track.Tone(0.03f, Wave::Sine, 120, 120, 0.6f, 0.12f, {.attack = 0.15f, .decay = 0.3f, .sustain = 0.5f});
  track.Normalize(0.45f);
  return track;
}

// The dust sheet pulled off: a cloth whoosh with a soft dusty puff behind it.
Track PrologSheet() {
  Track track(1.1f);
  Whoosh(track, 0, 0.45f, 600, 3200, 0.7f);
  track.Noise(0.25f, Filter::LowPass, 1400, 500, 0.7f, 0.35f, {.attack = 0.04f, .decay = 0.3f});
  track.Normalize(0.5f);
  return track;
}

// The switch on Pellido's back: a small metal click and a relay clunk.
Track PrologSwitch() {
  Track track(0.35f);
  track.Noise(0, Filter::BandPass, 5200, 4000, 0.006f, 0.6f, {.attack = 0.0004f, .decay = 0.005f});
  track.Tone(0.05f, Wave::Triangle, 160, 90, 0.08f, 0.5f, {.attack = 0.001f, .decay = 0.05f});
  track.Normalize(0.45f);
  return track;
}

// The reboot: a hum that climbs over three seconds with ticking data under it, slowing as it nears the top.
Track PrologBoot() {
  Track track(3.2f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 70,
                 .toHz = 330,
                 .length = 3.0f,
                 .envelope = {.attack = 0.3f, .decay = 2, .sustain = 0.7f, .release = 0.15f},
                 .gain = 0.25f,
                 .detune = 9,
                 .filter = Filter::LowPass,
                 .cutoff = 400,
                 .toCutoff = 2600});
  float at = 0.05f, gap = 0.045f;
  for (int tick = 0; at < 2.9f; ++tick) {
    track.Tone(at, Wave::Square, tick % 2 ? 2400 : 1800, 0, 0.012f, 0.08f, {.attack = 0.0005f, .decay = 0.008f});
    at += gap;
    gap *= 1.06f;
  }
  track.Normalize(0.45f);
  return track;
}

// The reboot is complete: two clear chimes, a fifth apart.
Track PrologBootDone() {
  Track track(1.2f);
  Chime(track, 0, NoteHz("E6"), 0.5f, 0.4f);
  Chime(track, 0.12f, NoteHz("B6"), 0.5f, 0.5f);
  Sparkle(track, 0.15f, 0.4f, 5, 0.1f, 17);
  track.Normalize(0.55f);
  return track;
}

// Pellido's eyes open: a bright rising blip and a little bubble.
Track PrologWake() {
  Track track(0.6f);
  track.Tone(0, Wave::Sine, 500, 1400, 0.14f, 0.5f, {.attack = 0.003f, .decay = 0.12f, .sustain = 0.3f});
  Pop(track, 0.16f, 700, 1500, 0.35f);
  track.Normalize(0.5f);
  return track;
}

// The scan: a soft sweeping tone that warbles as the band passes, twice.
Track PrologScan() {
  Track track(3.3f);
  for (float at : {0.f, 1.6f}) {
    track.Play(at, {.wave = Wave::Sine,
                    .hz = 900,
                    .toHz = 600,
                    .length = 1.5f,
                    .envelope = {.attack = 0.1f, .decay = 1, .sustain = 0.6f, .release = 0.1f},
                    .gain = 0.25f,
                    .tremoloHz = 14,
                    .tremolo = 0.5f});
  }
  track.Normalize(0.35f);
  return track;
}

// The clipboard slides up and lands: paper swish and a light tap.
Track PrologCard() {
  Track track(0.6f);
  Whoosh(track, 0, 0.3f, 1200, 4000, 0.4f);
  track.Tone(0.32f, Wave::Triangle, 300, 200, 0.05f, 0.4f, {.attack = 0.001f, .decay = 0.04f});
  track.Normalize(0.45f);
  return track;
}

// The registration stamp: a heavy thump and the ring of the seal.
Track PrologStamp() {
  Track track(0.8f);
  track.Tone(0, Wave::Sine, 150, 55, 0.18f, 0.9f, {.attack = 0.001f, .decay = 0.12f});
  track.Noise(0, Filter::LowPass, 1800, 400, 0.08f, 0.5f, {.attack = 0.001f, .decay = 0.05f});
  Bell(track, 0.05f, NoteHz("C6"), 0.25f, 0.3f);
  track.Normalize(0.6f);
  return track;
}

// The damaged sector: a short glitchy stutter of square blips at odd pitches.
Track PrologGlitch() {
  Track track(0.6f);
  const float pitches[] = {1200, 340, 900, 2200, 500, 1500};
  for (int i = 0; i < 6; ++i)
    track.Tone(0.06f * float(i), Wave::Square, pitches[i], pitches[i] * 0.8f, 0.04f, 0.18f,
               {.attack = 0.0005f, .decay = 0.03f});
  track.Noise(0.1f, Filter::BandPass, 3000, 800, 0.25f, 0.12f, {.attack = 0.002f, .decay = 0.1f});
  track.Normalize(0.35f);
  return track;
}

// The old scope console warming up: a low power thunk and the tube's rising whine.
Track PrologConsole() {
  Track track(1.2f);
  track.Tone(0, Wave::Sine, 90, 60, 0.2f, 0.7f, {.attack = 0.002f, .decay = 0.15f});
  track.Tone(0.1f, Wave::Sine, 6000, 9000, 0.9f, 0.05f, {.attack = 0.3f, .decay = 0.5f, .sustain = 0.4f});
  Chime(track, 0.4f, NoteHz("G5"), 0.3f, 0.3f);
  track.Normalize(0.45f);
  return track;
}

// Into the simulation: a long rising whoosh with a shimmer at the top.
Track PrologDive() {
  Track track(2.5f);
  Whoosh(track, 0, 2.1f, 200, 5000, 0.7f);
  track.Play(0.2f, {.wave = Wave::Triangle,
                    .hz = 220,
                    .toHz = 880,
                    .length = 1.9f,
                    .envelope = {.attack = 0.6f, .decay = 1, .sustain = 0.7f, .release = 0.2f},
                    .gain = 0.25f});
  Sparkle(track, 1.6f, 0.6f, 8, 0.12f, 29);
  track.Normalize(0.55f);
  return track;
}

}  // namespace

std::vector<Recipe> PrologEffects() {
  return {
      {"prolog_door", PrologDoor},     {"prolog_torch", PrologTorch},   {"prolog_sheet", PrologSheet},
      {"prolog_switch", PrologSwitch}, {"prolog_boot", PrologBoot},     {"prolog_boot_done", PrologBootDone},
      {"prolog_wake", PrologWake},     {"prolog_scan", PrologScan},     {"prolog_card", PrologCard},
      {"prolog_stamp", PrologStamp},   {"prolog_glitch", PrologGlitch}, {"prolog_console", PrologConsole},
      {"prolog_dive", PrologDive},
  };
}

}  // namespace soundgen
