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

}  // namespace

std::vector<Recipe> EnemyEffects() {
  return {
      {"enemy_shot", EnemyShot},
      {"enemy_dash", EnemyDash},
      {"enemy_launch", EnemyLaunch},
      {"enemy_rev", EnemyRev},
  };
}

}  // namespace soundgen
