// The sounds of the germs' own attacks. Warm and wet where the player's are bright and clean, so that the ear can
// tell a hostile shot from a friendly one in a crowd.
#include "sound/motifs.h"
#include "sound/recipes.h"

namespace soundgen {
namespace {

// A germ spits a shot: a short wet "pff" with a low body.
Track EnemyShot() {
  Track track(0.16f);
  track.Noise(0, Filter::BandPass, 1400, 500, 0.06f, 0.6f, {.attack = 0.001f, .decay = 0.05f, .release = 0.01f});
  track.Tone(0, Wave::Triangle, 330, 140, 0.07f, 0.5f, {.attack = 0.001f, .decay = 0.06f, .release = 0.01f});
  track.Normalize(0.3f);
  return track;
}

// A germ dashes: a growl under a rushing swish.
Track EnemyDash() {
  Track track(0.5f);
  Whoosh(track, 0, 0.35f, 600, 2400, 0.6f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 90,
                 .toHz = 150,
                 .length = 0.3f,
                 .envelope = {.attack = 0.02f, .decay = 0.2f, .release = 0.05f},
                 .gain = 0.4f,
                 .vibratoHz = 22,
                 .vibrato = 1.5f,
                 .filter = Filter::LowPass,
                 .cutoff = 900,
                 .toCutoff = 500});
  track.Normalize(0.4f);
  return track;
}

// A boss lets its missiles go: a hollow thump and three hisses.
Track EnemyLaunch() {
  Track track(0.6f);
  track.Tone(0, Wave::Sine, 160, 60, 0.18f, 0.9f, {.attack = 0.001f, .decay = 0.15f, .release = 0.03f});
  for (const float at : {0.f, 0.05f, 0.1f}) Whoosh(track, at, 0.3f, 4000, 1500, 0.25f);
  track.Normalize(0.4f);
  return track;
}

// A germ speeds up: a short buzz that climbs.
Track EnemyRev() {
  Track track(0.3f);
  track.Play(0, {.wave = Wave::Square,
                 .hz = 160,
                 .toHz = 420,
                 .length = 0.2f,
                 .envelope = {.attack = 0.01f, .decay = 0.15f, .release = 0.04f},
                 .gain = 0.4f,
                 .vibratoHz = 30,
                 .vibrato = 0.6f,
                 .filter = Filter::LowPass,
                 .cutoff = 1400,
                 .toCutoff = 2600});
  track.Normalize(0.3f);
  return track;
}

// Arms whirl and let go: a rising whirr with a tick for each arm.
Track EnemyWhirl() {
  Track track(0.35f);
  track.Play(0, {.wave = Wave::Triangle,
                 .hz = 220,
                 .toHz = 520,
                 .length = 0.25f,
                 .envelope = {.attack = 0.01f, .decay = 0.18f, .release = 0.04f},
                 .gain = 0.45f,
                 .tremoloHz = 28,
                 .tremolo = 0.7f});
  for (const float at : {0.f, 0.04f, 0.08f}) Pop(track, at, 1800, 700, 0.35f, 0.03f);
  track.Normalize(0.32f);
  return track;
}

// A spinning germ flings a ring of burrs: a quick wet twirl that falls away.
Track EnemySpin() {
  Track track(0.3f);
  track.Noise(0, Filter::BandPass, 2600, 900, 0.14f, 0.45f, {.attack = 0.005f, .decay = 0.09f, .release = 0.02f});
  track.Play(0, {.wave = Wave::Sine,
                 .hz = 620,
                 .toHz = 260,
                 .length = 0.18f,
                 .envelope = {.attack = 0.002f, .decay = 0.12f, .release = 0.03f},
                 .gain = 0.5f,
                 .vibratoHz = 18,
                 .vibrato = 2});
  track.Normalize(0.3f);
  return track;
}

// A swollen germ bursts out its spores: a rubbery stretch and a plop.
Track EnemySwell() {
  Track track(0.4f);
  track.Play(0, {.wave = Wave::Square,
                 .hz = 110,
                 .toHz = 190,
                 .length = 0.22f,
                 .envelope = {.attack = 0.03f, .decay = 0.15f, .release = 0.04f},
                 .gain = 0.35f,
                 .filter = Filter::LowPass,
                 .cutoff = 700,
                 .toCutoff = 1500});
  Pop(track, 0.2f, 500, 160, 0.6f, 0.08f);
  track.Normalize(0.32f);
  return track;
}

// The pausing germs gather themselves, each with its own small noise.
// Bomb: a fuse fizzing.
Track EnemyFizz() {
  Track track(0.4f);
  track.Noise(0, Filter::HighPass, 5000, 3000, 0.32f, 0.5f, {.attack = 0.01f, .decay = 0.2f, .release = 0.05f});
  for (const float at : {0.05f, 0.14f, 0.22f}) Pop(track, at, 2600, 1800, 0.25f, 0.02f);
  track.Normalize(0.25f);
  return track;
}

// Cloud: a soft puff of air.
Track EnemyPuff() {
  Track track(0.35f);
  track.Noise(0, Filter::LowPass, 900, 300, 0.28f, 0.7f, {.attack = 0.04f, .decay = 0.14f, .release = 0.06f});
  track.Normalize(0.25f);
  return track;
}

// SelfHeal: a little rising hum of mending.
Track EnemyMend() {
  Track track(0.4f);
  track.Play(0, {.wave = Wave::Triangle,
                 .hz = 392,
                 .toHz = 587,
                 .length = 0.3f,
                 .envelope = {.attack = 0.03f, .decay = 0.2f, .release = 0.06f},
                 .gain = 0.4f,
                 .vibratoHz = 7,
                 .vibrato = 0.3f});
  track.Normalize(0.25f);
  return track;
}

// Slow: a thick glug.
Track EnemyGlug() {
  Track track(0.35f);
  for (const float at : {0.f, 0.12f}) Pop(track, at, 240, 90, 0.6f, 0.1f);
  track.Normalize(0.28f);
  return track;
}

// Web: legs skittering.
Track EnemySkitter() {
  Track track(0.3f);
  for (int tick = 0; tick < 6; ++tick) Pop(track, 0.04f * static_cast<float>(tick), 3200, 2200, 0.3f, 0.015f);
  track.Normalize(0.25f);
  return track;
}

}  // namespace

std::vector<Recipe> EnemyEffects() {
  return {
      {"enemy_shot", EnemyShot},   {"enemy_dash", EnemyDash},   {"enemy_launch", EnemyLaunch},
      {"enemy_rev", EnemyRev},     {"enemy_whirl", EnemyWhirl}, {"enemy_spin", EnemySpin},
      {"enemy_swell", EnemySwell}, {"enemy_fizz", EnemyFizz},   {"enemy_puff", EnemyPuff},
      {"enemy_mend", EnemyMend},   {"enemy_glug", EnemyGlug},   {"enemy_skitter", EnemySkitter},
  };
}

}  // namespace soundgen
