// The sounds of a run. Those heard many times a second (shots, hits, pops, coins) are short and kept quieter, so
// that a crowded moment stays clear; the rare ones may be big.
#include <algorithm>

#include "sound/motifs.h"
#include "sound/recipes.h"
#include "sound/score.h"

namespace soundgen {
namespace {

// The plain shot: a soft "pew".
Track NormalBulletLv1() {
  Track track(0.12f);
  track.Play(0, {.wave = Wave::Square,
                 .hz = 1250,
                 .toHz = 520,
                 .length = 0.06f,
                 .envelope = {.attack = 0.001f, .decay = 0.05f, .release = 0.01f},
                 .gain = 0.5f,
                 .filter = Filter::LowPass,
                 .cutoff = 3500,
                 .toCutoff = 1200});
  track.Normalize(0.35f);
  return track;
}

// The special shot: two voices a fifth apart and a little sparkle.
Track NormalBulletLv2() {
  Track track(0.18f);
  for (const float ratio : {1.f, 1.5f}) {
    track.Play(0, {.wave = Wave::Pulse,
                   .hz = 1100 * ratio,
                   .toHz = 480 * ratio,
                   .length = 0.08f,
                   .envelope = {.attack = 0.001f, .decay = 0.06f, .release = 0.015f},
                   .gain = 0.4f,
                   .duty = 0.3f,
                   .filter = Filter::LowPass,
                   .cutoff = 5000,
                   .toCutoff = 1500});
  }
  Chime(track, 0.01f, 3300, 0.12f, 0.04f);
  track.Normalize(0.35f);
  return track;
}

// The stethoscope's push: a round "bwop".
Track KnockbackBulletLv1() {
  Track track(0.25f);
  track.Tone(0, Wave::Sine, 520, 190, 0.12f, 0.9f, {.attack = 0.002f, .decay = 0.1f, .release = 0.03f});
  track.Tone(0, Wave::Triangle, 1040, 380, 0.06f, 0.25f, {.attack = 0.002f, .decay = 0.04f});
  track.Noise(0, Filter::LowPass, 1500, 400, 0.04f, 0.2f, {.attack = 0.001f, .decay = 0.03f});
  track.Normalize(0.4f);
  return track;
}

// The special push: deeper, with a shockwave of noise.
Track KnockbackBulletLv2() {
  Track track(0.4f);
  track.Tone(0, Wave::Sine, 420, 110, 0.2f, 0.9f, {.attack = 0.002f, .decay = 0.16f, .release = 0.04f});
  track.Tone(0, Wave::Triangle, 840, 220, 0.1f, 0.3f, {.attack = 0.002f, .decay = 0.06f});
  Whoosh(track, 0, 0.18f, 2500, 500, 0.35f);
  track.Normalize(0.4f);
  return track;
}

// A thrown blade: a short steel "shk".
Track ScissorBulletLv1() {
  Track track(0.2f);
  Whoosh(track, 0, 0.07f, 3500, 8000, 0.7f);
  Bell(track, 0.05f, 3900, 0.15f, 0.06f, 2);
  track.Normalize(0.35f);
  return track;
}

// The big cut across the screen: a long swish with a ringing edge.
Track ScissorBulletLv2() {
  Track track(0.7f);
  Whoosh(track, 0, 0.3f, 1200, 9000, 0.8f);
  Bell(track, 0.25f, 2950, 0.25f, 0.2f, 2.5f);
  Bell(track, 0.25f, 4420, 0.15f, 0.16f, 2.5f);
  track.Normalize(0.45f);
  return track;
}

// A bomb lobbed: a hollow "tonk" and the hiss of its fuse.
Track BombThrowLv1() {
  Track track(0.3f);
  track.Tone(0, Wave::Sine, 300, 190, 0.09f, 0.8f, {.attack = 0.002f, .decay = 0.07f, .release = 0.02f});
  track.Noise(0.03f, Filter::HighPass, 5000, 7000, 0.2f, 0.25f, {.attack = 0.02f, .decay = 0.15f, .release = 0.03f});
  track.Normalize(0.32f);
  return track;
}

// The special bomb: the same lob, heavier, with a bright crackle on the fuse.
Track BombThrowLv2() {
  Track track(0.4f);
  track.Tone(0, Wave::Sine, 240, 140, 0.12f, 0.9f, {.attack = 0.002f, .decay = 0.1f, .release = 0.03f});
  track.Tone(0, Wave::Triangle, 480, 280, 0.08f, 0.3f, {.attack = 0.002f, .decay = 0.06f});
  track.Noise(0.04f, Filter::HighPass, 4000, 9000, 0.3f, 0.35f, {.attack = 0.02f, .decay = 0.22f, .release = 0.05f});
  track.Normalize(0.36f);
  return track;
}

// An enemy's arrow: a quick airy "fwip".
Track Arrow() {
  Track track(0.2f);
  Whoosh(track, 0, 0.1f, 2000, 6500, 0.9f);
  track.Tone(0, Wave::Sine, 900, 1400, 0.06f, 0.1f, {.attack = 0.01f, .decay = 0.04f});
  track.Normalize(0.35f);
  return track;
}

// A hit, on the player or on a germ: a short, dull thwack.
Track Damage() {
  Track track(0.16f);
  track.Noise(0, Filter::BandPass, 1400, 500, 0.03f, 0.8f, {.attack = 0.0008f, .decay = 0.025f, .release = 0.01f});
  track.Tone(0, Wave::Sine, 220, 80, 0.06f, 0.7f, {.attack = 0.001f, .decay = 0.05f, .release = 0.02f});
  track.Normalize(0.3f);
  return track;
}

// A germ bursts: a wet bubble pop.
Track NormalDead() {
  Track track(0.25f);
  Pop(track, 0, 260, 900, 0.8f, 0.05f);
  track.Noise(0.035f, Filter::BandPass, 2200, 900, 0.05f, 0.45f, {.attack = 0.001f, .decay = 0.03f});
  Pop(track, 0.06f, 500, 1300, 0.25f, 0.03f);
  track.Normalize(0.3f);
  return track;
}

// A boss falls: a big splat, a low boom that rolls away, and a falling cry.
Track BossDead() {
  Track track(2);
  track.Noise(0, Filter::LowPass, 3000, 150, 1.2f, 0.9f, {.attack = 0.002f, .decay = 0.45f, .release = 0.2f});
  track.Tone(0, Wave::Sine, 110, 30, 0.9f, 1, {.attack = 0.002f, .decay = 0.5f, .release = 0.2f});
  track.Play(0.05f, {.wave = Wave::Saw,
                     .hz = 700,
                     .toHz = 90,
                     .length = 0.8f,
                     .envelope = {.attack = 0.01f, .decay = 0.5f, .release = 0.1f},
                     .gain = 0.3f,
                     .vibratoHz = 9,
                     .vibrato = 0.8f,
                     .filter = Filter::LowPass,
                     .cutoff = 2500,
                     .toCutoff = 300});
  for (const float at : {0.f, 0.08f, 0.2f}) Pop(track, at, 200, 700, 0.3f, 0.06f);
  track.Normalize(0.4f);
  return track;
}

// The bomb pickup: an explosion that fills the screen.
Track Boom() {
  Track track(1.4f);
  track.Noise(0, Filter::LowPass, 5000, 120, 0.9f, 1, {.attack = 0.001f, .decay = 0.35f, .release = 0.15f});
  track.Tone(0, Wave::Sine, 140, 32, 0.6f, 1, {.attack = 0.001f, .decay = 0.35f, .release = 0.15f});
  track.Noise(0, Filter::HighPass, 3000, 0, 0.05f, 0.4f, {.attack = 0.0005f, .decay = 0.03f});
  track.Normalize(0.4f);
  return track;
}

// A coin or an experience drop reaches the robot: a tiny two-note blip.
Track EatCoin() {
  Track track(0.2f);
  const Envelope blip{.attack = 0.001f, .decay = 0.05f, .sustain = 0.3f, .release = 0.02f};
  track.Play(0, {.wave = Wave::Square, .hz = NoteHz("B5"), .length = 0.04f, .envelope = blip, .gain = 0.3f});
  track.Play(0.04f, {.wave = Wave::Square, .hz = NoteHz("E6"), .length = 0.07f, .envelope = blip, .gain = 0.3f});
  track.Normalize(0.35f);
  return track;
}

// A heal: a soft climbing shimmer.
Track Recovery() {
  Track track(0.9f);
  Arpeggio(track, 0, 0.06f, {"C6", "E6", "G6", "B6", "E7"}, 0.35f, Chime, 0.2f);
  Whoosh(track, 0, 0.4f, 1500, 6000, 0.15f);
  track.Normalize(0.5f);
  return track;
}

// Back on its feet: a rising sweep into a bright chord.
Track Revive() {
  Track track(1.5f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 220,
                 .toHz = 880,
                 .length = 0.45f,
                 .envelope = {.attack = 0.3f, .decay = 0, .release = 0.05f},
                 .gain = 0.3f,
                 .detune = 10,
                 .filter = Filter::LowPass,
                 .cutoff = 600,
                 .toCutoff = 4000,
                 .resonance = 2});
  const auto bell = [](Track& into, float at, float hz, float gain, float decay) { Bell(into, at, hz, gain, decay); };
  Arpeggio(track, 0.45f, 0.025f, {"C5", "G5", "C6", "E6", "G6", "C7"}, 0.35f, bell, 0.45f);
  Sparkle(track, 0.5f, 0.7f, 14, 0.12f, 61);
  track.Normalize(0.65f);
  return track;
}

// The orbiting rings are rebuilt: a whoosh that spins.
Track Rotation() {
  Track track(0.6f);
  track.Play(0, {.wave = Wave::Noise,
                 .length = 0.4f,
                 .envelope = {.attack = 0.15f, .decay = 0.3f, .release = 0.06f},
                 .gain = 0.8f,
                 .tremoloHz = 12,
                 .tremolo = 0.7f,
                 .filter = Filter::BandPass,
                 .cutoff = 900,
                 .toCutoff = 3500,
                 .resonance = 2.5f});
  track.Tone(0, Wave::Triangle, 330, 660, 0.35f, 0.15f, {.attack = 0.1f, .decay = 0.3f});
  track.Normalize(0.45f);
  return track;
}

// The medicine weapon is set: a bubbly "bloop bloop".
Track Medicine() {
  Track track(0.35f);
  Pop(track, 0, 300, 800, 0.7f, 0.07f);
  Pop(track, 0.1f, 420, 1100, 0.5f, 0.06f);
  track.Noise(0, Filter::LowPass, 900, 400, 0.15f, 0.1f, {.attack = 0.01f, .decay = 0.1f});
  track.Normalize(0.45f);
  return track;
}

// One needle of the syringe strike lands: a small jab and a glassy tink.
Track Needle() {
  Track track(0.16f);
  track.Noise(0, Filter::HighPass, 4000, 0, 0.008f, 0.5f, {.attack = 0.0005f, .decay = 0.006f});
  Chime(track, 0.003f, 3520, 0.5f, 0.04f);
  track.Normalize(0.35f);
  return track;
}

// A shield comes up: a resonant swell that locks in place.
Track Shield() {
  Track track(0.7f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 140,
                 .toHz = 280,
                 .length = 0.3f,
                 .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.4f, .release = 0.1f},
                 .gain = 0.45f,
                 .detune = 14,
                 .filter = Filter::LowPass,
                 .cutoff = 300,
                 .toCutoff = 3000,
                 .resonance = 4});
  Chime(track, 0.25f, NoteHz("E6"), 0.25f, 0.2f);
  Chime(track, 0.25f, NoteHz("B6"), 0.18f, 0.2f);
  track.Normalize(0.55f);
  return track;
}

// The shield is used up: it shatters like glass.
Track ShieldBreak() {
  Track track(0.8f);
  track.Noise(0, Filter::HighPass, 2500, 0, 0.08f, 0.7f, {.attack = 0.0005f, .decay = 0.06f, .release = 0.03f});
  for (const float hz : {2637.f, 3322.f, 3951.f, 4699.f, 5274.f}) {
    Bell(track, (hz - 2600) / 40000, hz, 0.12f, 0.15f, 2);
  }
  track.Tone(0, Wave::Sine, 300, 120, 0.1f, 0.3f, {.attack = 0.001f, .decay = 0.08f});
  track.Normalize(0.55f);
  return track;
}

// Stunned: a wobbling, falling "boing" with little tweets.
Track Stun() {
  Track track(0.7f);
  track.Play(0, {.hz = 700,
                 .toHz = 350,
                 .length = 0.4f,
                 .envelope = {.attack = 0.005f, .decay = 0.3f, .sustain = 0.3f, .release = 0.08f},
                 .gain = 0.5f,
                 .vibratoHz = 11,
                 .vibrato = 1.5f});
  for (const float at : {0.1f, 0.25f, 0.4f}) Pop(track, at, 2600, 3400, 0.15f, 0.04f);
  track.Normalize(0.45f);
  return track;
}

// One more mini cell joins: a pop and a small chime.
Track GetEx01() {
  Track track(0.5f);
  Pop(track, 0, 350, 1200, 0.6f, 0.06f);
  Chime(track, 0.05f, NoteHz("A6"), 0.3f, 0.15f);
  track.Normalize(0.35f);
  return track;
}

// The laser fires: a zap that climbs.
Track LaserStartLv0() {
  Track track(0.4f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 220,
                 .toHz = 1800,
                 .length = 0.12f,
                 .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.3f, .release = 0.04f},
                 .gain = 0.5f,
                 .filter = Filter::LowPass,
                 .cutoff = 1500,
                 .toCutoff = 6000,
                 .resonance = 2});
  track.Normalize(0.45f);
  return track;
}

// The special laser fires: two detuned voices and a low punch.
Track LaserStart() {
  Track track(0.6f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 150,
                 .toHz = 1500,
                 .length = 0.2f,
                 .envelope = {.attack = 0.002f, .decay = 0.2f, .sustain = 0.35f, .release = 0.06f},
                 .gain = 0.5f,
                 .detune = 25,
                 .filter = Filter::LowPass,
                 .cutoff = 1000,
                 .toCutoff = 7000,
                 .resonance = 3});
  track.Tone(0, Wave::Sine, 120, 50, 0.12f, 0.6f, {.attack = 0.001f, .decay = 0.1f});
  track.Normalize(0.55f);
  return track;
}

// A beam's hum, one second that loops: every partial and wobble completes whole cycles in it. It is cut from the
// second second of a longer take, once the filter has settled.
Track BeamLoop(float rootHz, float wobbleHz, float buzz) {
  Track take(2);
  const Envelope steady{.attack = 0.0001f, .decay = 0, .release = 0.0001f};
  take.Play(0, {.wave = Wave::Saw,
                .hz = rootHz,
                .length = 2,
                .envelope = steady,
                .gain = 0.35f * buzz,
                .tremoloHz = wobbleHz,
                .tremolo = 0.35f,
                .filter = Filter::LowPass,
                .cutoff = 1800});
  take.Play(0, {.hz = rootHz * 2, .length = 2, .envelope = steady, .gain = 0.4f});
  take.Play(0, {.hz = rootHz * 4 + wobbleHz, .length = 2, .envelope = steady, .gain = 0.12f});
  Track track(1);
  const auto half = static_cast<std::ptrdiff_t>(track.samples().size());
  std::copy(take.samples().begin() + half, take.samples().begin() + 2 * half, track.samples().begin());
  track.Normalize(0.25f);
  return track;
}

Track LaserLoop() { return BeamLoop(110, 6, 1); }
Track LaserMasterLoop() { return BeamLoop(82, 9, 1.5f); }

// The beam runs out: a power-down slide.
Track LaserEnd() {
  Track track(0.45f);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 1200,
                 .toHz = 90,
                 .length = 0.3f,
                 .envelope = {.attack = 0.002f, .decay = 0.18f, .release = 0.04f},
                 .gain = 0.45f,
                 .filter = Filter::LowPass,
                 .cutoff = 5000,
                 .toCutoff = 400});
  track.Normalize(0.45f);
  return track;
}

}  // namespace

std::vector<Recipe> BattleEffects() {
  return {
      {"normal_bullet_lv1", NormalBulletLv1},
      {"normal_bullet_lv2", NormalBulletLv2},
      {"knockback_bullet_lv1", KnockbackBulletLv1},
      {"knockback_bullet_lv2", KnockbackBulletLv2},
      {"scissor_bullet_lv1", ScissorBulletLv1},
      {"scissor_bullet_lv2", ScissorBulletLv2},
      {"bomb_throw_lv1", BombThrowLv1},
      {"bomb_throw_lv2", BombThrowLv2},
      {"arrow", Arrow},
      {"damage", Damage},
      {"normal_dead", NormalDead},
      {"boss_dead", BossDead},
      {"boom", Boom},
      {"eat_coin", EatCoin},
      {"recovery", Recovery},
      {"revive", Revive},
      {"rotation", Rotation},
      {"medicine", Medicine},
      {"needle", Needle},
      {"shield", Shield},
      {"shield_break", ShieldBreak},
      {"stun", Stun},
      {"get_ex_01", GetEx01},
      {"laser_start_lv0", LaserStartLv0},
      {"laser_start", LaserStart},
      {"laser_loop", LaserLoop},
      {"laser_master_loop", LaserMasterLoop},
      {"laser_end", LaserEnd},
  };
}

}  // namespace soundgen
