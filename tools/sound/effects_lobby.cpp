// Interface sounds, rewards, the box opening, the story and the event board. Each recipe is a few layered gestures;
// the last line sets the peak, which is how loud the sound is against the others.
#include "sound/motifs.h"
#include "sound/recipes.h"
#include "sound/score.h"

namespace soundgen {
namespace {

void BellNote(Track& track, float at, float hz, float gain, float decay) { Bell(track, at, hz, gain, decay); }

// A tap on any control: a short wooden tick with a soft pop under it.
Track ButtonClick() {
  Track track(0.09f);
  track.Tone(0, Wave::Sine, 1500, 820, 0.018f, 0.8f, {.attack = 0.0008f, .decay = 0.02f, .release = 0.008f});
  track.Noise(0, Filter::BandPass, 4200, 2500, 0.006f, 0.35f, {.attack = 0.0005f, .decay = 0.004f});
  track.Tone(0.002f, Wave::Triangle, 420, 300, 0.02f, 0.3f, {.attack = 0.001f, .decay = 0.02f});
  track.Normalize(0.45f);
  return track;
}

// Rewards arrive: a rising arpeggio of bells and a sprinkle of sparkles.
Track GetItem() {
  Track track(0.9f);
  Arpeggio(track, 0, 0.055f, {"C6", "E6", "G6", "C7"}, 0.5f, BellNote, 0.22f);
  Sparkle(track, 0.12f, 0.45f, 9, 0.12f, 11);
  track.Normalize(0.6f);
  return track;
}

// A purchase: the drawer's clack, then two bright bells at once.
Track SeSold() {
  Track track(0.9f);
  track.Noise(0, Filter::BandPass, 1800, 900, 0.03f, 0.6f, {.attack = 0.001f, .decay = 0.02f});
  track.Tone(0, Wave::Square, 180, 120, 0.03f, 0.2f, {.attack = 0.001f, .decay = 0.03f});
  Bell(track, 0.06f, NoteHz("E6"), 0.5f, 0.3f, 1.4f);
  Bell(track, 0.06f, NoteHz("B6"), 0.4f, 0.3f, 1.4f);
  Sparkle(track, 0.1f, 0.3f, 5, 0.1f, 3);
  track.Normalize(0.6f);
  return track;
}

// Something switched on or equipped: a square chirp upward that lands on a bell.
Track Activate() {
  Track track(0.55f);
  track.Play(0, {.wave = Wave::Square,
                 .hz = 280,
                 .toHz = 1100,
                 .length = 0.12f,
                 .envelope = {.attack = 0.004f, .decay = 0.2f, .sustain = 0.4f, .release = 0.02f},
                 .gain = 0.25f,
                 .filter = Filter::LowPass,
                 .cutoff = 2400});
  Bell(track, 0.11f, NoteHz("G6"), 0.45f, 0.18f);
  track.Normalize(0.55f);
  return track;
}

// Growth levels up: a swelling whoosh under a climbing run, then a burst of sparkles.
Track Upgrade00() {
  Track track(1.3f);
  Whoosh(track, 0, 0.6f, 400, 5000, 0.6f);
  Arpeggio(track, 0.1f, 0.07f, {"G5", "C6", "E6", "G6", "C7", "E7"}, 0.35f, Chime, 0.18f);
  Sparkle(track, 0.5f, 0.5f, 14, 0.15f, 7);
  track.Normalize(0.65f);
  return track;
}

// The upgrade's result shows: a strummed major chord of bells.
Track Upgrade01() {
  Track track(1.1f);
  Arpeggio(track, 0, 0.03f, {"C5", "G5", "C6", "E6", "G6"}, 0.35f, BellNote, 0.4f);
  Sparkle(track, 0.15f, 0.4f, 6, 0.1f, 5);
  track.Normalize(0.6f);
  return track;
}

// The box lands: a soft thump and a small bounce.
Track Gatcha00() {
  Track track(0.55f);
  track.Tone(0, Wave::Sine, 190, 55, 0.12f, 1, {.attack = 0.001f, .decay = 0.12f, .release = 0.04f});
  track.Noise(0, Filter::LowPass, 1200, 300, 0.05f, 0.4f, {.attack = 0.001f, .decay = 0.04f});
  Pop(track, 0.16f, 300, 620, 0.35f, 0.06f);
  track.Normalize(0.7f);
  return track;
}

// The box shakes `shakes` times, each rattle higher, then opens with an upward chirp.
void Rattle(Track& track, int shakes) {
  for (int i = 0; i < shakes; ++i) {
    const float at = 0.14f * static_cast<float>(i);
    const float lift = 1 + 0.15f * static_cast<float>(i);
    track.Noise(at, Filter::BandPass, 900 * lift, 600 * lift, 0.06f, 0.5f, {.attack = 0.003f, .decay = 0.04f});
    track.Tone(at, Wave::Triangle, 160 * lift, 110 * lift, 0.05f, 0.4f, {.attack = 0.002f, .decay = 0.05f});
  }
}

// An ordinary piece: three rattles and the lid pops.
Track Gatcha01() {
  Track track(1.2f);
  Rattle(track, 3);
  Pop(track, 0.45f, 350, 1400, 0.5f, 0.08f);
  Arpeggio(track, 0.52f, 0.05f, {"E6", "A6"}, 0.35f, BellNote, 0.25f);
  track.Normalize(0.65f);
  return track;
}

// A high grade: longer rattling, a riser, and a chord that rings.
Track Gatcha02() {
  Track track(1.5f);
  Rattle(track, 4);
  Whoosh(track, 0.2f, 0.45f, 500, 4500, 0.4f);
  Pop(track, 0.6f, 300, 1600, 0.5f, 0.08f);
  Arpeggio(track, 0.65f, 0.035f, {"D6", "F#6", "A6", "D7"}, 0.4f, BellNote, 0.4f);
  Sparkle(track, 0.7f, 0.5f, 10, 0.12f, 21);
  track.Normalize(0.7f);
  return track;
}

// A special piece of a high grade: everything of the high grade, bigger, with a low swell under it.
Track Gatcha03() {
  Track track(1.9f);
  Rattle(track, 5);
  track.Tone(0, Wave::Sine, 55, 110, 0.7f, 0.5f, {.attack = 0.5f, .decay = 0, .release = 0.1f});
  Whoosh(track, 0.15f, 0.6f, 400, 6500, 0.5f);
  Pop(track, 0.75f, 260, 1800, 0.55f, 0.09f);
  Arpeggio(track, 0.8f, 0.03f, {"A5", "C#6", "E6", "A6", "C#7", "E7"}, 0.45f, BellNote, 0.5f);
  Sparkle(track, 0.85f, 0.8f, 18, 0.14f, 33);
  track.Normalize(0.75f);
  return track;
}

// The wait before the reveal: a snare roll that grows.
Track Gatcha04() {
  Track track(1.15f);
  constexpr int kStrokes = 22;
  for (int i = 0; i < kStrokes; ++i) {
    const float progress = static_cast<float>(i) / kStrokes;
    track.Noise(0.045f * static_cast<float>(i), Filter::BandPass, 3000, 2200, 0.03f, 0.2f + 0.7f * progress,
                {.attack = 0.001f, .decay = 0.025f});
    track.Tone(0.045f * static_cast<float>(i), Wave::Triangle, 200, 170, 0.02f, 0.15f + 0.3f * progress,
               {.attack = 0.001f, .decay = 0.02f});
  }
  track.Normalize(0.55f);
  return track;
}

// The piece is shown: a bright stab of brass and a shower of sparkles.
Track Gatcha05() {
  Track track(1.1f);
  for (const char* note : {"C5", "E5", "G5", "C6"}) {
    track.Play(0, {.wave = Wave::Saw,
                   .hz = NoteHz(note),
                   .length = 0.22f,
                   .envelope = {.attack = 0.008f, .decay = 0.15f, .sustain = 0.5f, .release = 0.12f},
                   .gain = 0.2f,
                   .detune = 8,
                   .filter = Filter::LowPass,
                   .cutoff = 5000,
                   .toCutoff = 1400});
  }
  Track crash(1.1f);
  Crash(crash, 0, 0.4f);
  track.Mix(0, crash, 0.5f);
  Sparkle(track, 0.05f, 0.6f, 14, 0.14f, 42);
  track.Normalize(0.7f);
  return track;
}

// A special piece is coming: a deep swell that rushes upward.
Track GatchaSp00() {
  Track track(0.8f);
  track.Tone(0, Wave::Sine, 60, 48, 0.35f, 0.8f, {.attack = 0.01f, .decay = 0.3f, .release = 0.1f});
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 110,
                 .toHz = 440,
                 .length = 0.55f,
                 .envelope = {.attack = 0.3f, .decay = 0, .release = 0.06f},
                 .gain = 0.35f,
                 .detune = 15,
                 .filter = Filter::LowPass,
                 .cutoff = 300,
                 .toCutoff = 4000,
                 .resonance = 3});
  Whoosh(track, 0.1f, 0.5f, 600, 7000, 0.35f);
  track.Normalize(0.7f);
  return track;
}

// The announcement itself: a short fanfare of two brass chords.
Track GatchaSp01() {
  Track track(1.3f);
  const auto brass = [&track](float at, float length, std::initializer_list<const char*> chord) {
    for (const char* note : chord) {
      track.Play(at, {.wave = Wave::Saw,
                      .hz = NoteHz(note),
                      .length = length,
                      .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.15f},
                      .gain = 0.2f,
                      .vibratoHz = 5.5f,
                      .vibrato = 0.08f,
                      .detune = 7,
                      .filter = Filter::LowPass,
                      .cutoff = 900,
                      .toCutoff = 3500});
    }
  };
  brass(0, 0.16f, {"G4", "D5", "G5"});
  brass(0.2f, 0.6f, {"C5", "E5", "G5", "C6"});
  Sparkle(track, 0.25f, 0.7f, 12, 0.12f, 77);
  track.Normalize(0.7f);
  return track;
}

// A story picture slides in: a paper swish.
Track NextCut() {
  Track track(0.45f);
  Whoosh(track, 0, 0.28f, 1500, 5500, 0.7f);
  track.Noise(0.24f, Filter::HighPass, 5000, 0, 0.02f, 0.2f, {.attack = 0.001f, .decay = 0.015f});
  track.Normalize(0.45f);
  return track;
}

// The scalpel: a quick bright slice that rings like steel.
Track EventScalpel() {
  Track track(0.7f);
  Whoosh(track, 0, 0.12f, 3000, 9000, 0.8f);
  track.Noise(0.1f, Filter::HighPass, 6000, 0, 0.01f, 0.5f, {.attack = 0.0005f, .decay = 0.01f});
  Bell(track, 0.1f, 3150, 0.25f, 0.2f, 2);
  Bell(track, 0.1f, 4710, 0.15f, 0.15f, 2);
  track.Normalize(0.6f);
  return track;
}

// The syringe: the plunger squeaks, then a hiss of spray.
Track EventSyrign() {
  Track track(0.8f);
  track.Play(0, {.wave = Wave::Pulse,
                 .hz = 900,
                 .toHz = 1300,
                 .length = 0.12f,
                 .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.02f},
                 .gain = 0.18f,
                 .vibratoHz = 30,
                 .vibrato = 0.5f,
                 .filter = Filter::BandPass,
                 .cutoff = 1500});
  track.Play(0.12f, {.wave = Wave::Noise,
                     .length = 0.4f,
                     .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.3f, .release = 0.08f},
                     .gain = 0.7f,
                     .tremoloHz = 22,
                     .tremolo = 0.4f,
                     .filter = Filter::BandPass,
                     .cutoff = 7000,
                     .toCutoff = 4000});
  track.Normalize(0.55f);
  return track;
}

// The scissors: two crisp snips.
Track EventScissors() {
  Track track(0.6f);
  for (const float at : {0.f, 0.17f}) {
    track.Noise(at, Filter::BandPass, 5000, 3000, 0.035f, 0.8f, {.attack = 0.001f, .decay = 0.02f});
    track.Tone(at, Wave::Square, 2400, 1800, 0.02f, 0.12f, {.attack = 0.0005f, .decay = 0.015f});
    Bell(track, at + 0.02f, 3700, 0.12f, 0.09f, 2);
  }
  track.Normalize(0.6f);
  return track;
}

// The board turns over to the next layer: a falling whoosh that settles on a chime.
Track ChangeField() {
  Track track(0.9f);
  Whoosh(track, 0, 0.4f, 5000, 600, 0.7f);
  track.Tone(0.05f, Wave::Sine, 500, 180, 0.35f, 0.35f, {.attack = 0.05f, .decay = 0.3f, .release = 0.05f});
  Chime(track, 0.42f, NoteHz("E6"), 0.35f, 0.2f);
  Chime(track, 0.42f, NoteHz("A6"), 0.25f, 0.2f);
  track.Normalize(0.55f);
  return track;
}

// The hint charges: a hum that rises and brightens.
Track HintReady() {
  Track track(1);
  track.Play(0, {.wave = Wave::Saw,
                 .hz = 180,
                 .toHz = 720,
                 .length = 0.75f,
                 .envelope = {.attack = 0.4f, .decay = 0, .release = 0.05f},
                 .gain = 0.4f,
                 .detune = 12,
                 .filter = Filter::LowPass,
                 .cutoff = 400,
                 .toCutoff = 3500,
                 .resonance = 2.5f});
  Chime(track, 0.72f, NoteHz("B6"), 0.25f, 0.15f);
  track.Normalize(0.5f);
  return track;
}

// The x-ray looks through the board: a buzzing scan that sweeps back and forth.
Track HintXray() {
  Track track(1.3f);
  track.Play(0, {.wave = Wave::Pulse,
                 .hz = 220,
                 .length = 1,
                 .envelope = {.attack = 0.08f, .decay = 0, .release = 0.08f},
                 .gain = 0.35f,
                 .duty = 0.3f,
                 .tremoloHz = 14,
                 .tremolo = 0.5f,
                 .detune = 20,
                 .filter = Filter::BandPass,
                 .cutoff = 600,
                 .toCutoff = 2400,
                 .resonance = 3});
  track.Play(0, {.hz = 880,
                 .length = 1,
                 .envelope = {.attack = 0.1f, .decay = 0, .release = 0.08f},
                 .gain = 0.12f,
                 .vibratoHz = 3,
                 .vibrato = 2});
  track.Normalize(0.5f);
  return track;
}

// The perk cards fall into place: three flicks and a chime.
Track PerformanceResult() {
  Track track(0.8f);
  for (int i = 0; i < 3; ++i) {
    const float at = 0.07f * static_cast<float>(i);
    Whoosh(track, at, 0.06f, 2500, 6000, 0.5f);
    track.Noise(at + 0.05f, Filter::BandPass, 2500, 0, 0.01f, 0.3f, {.attack = 0.0005f, .decay = 0.008f});
  }
  Arpeggio(track, 0.22f, 0.04f, {"G6", "D7"}, 0.35f, Chime, 0.25f);
  track.Normalize(0.55f);
  return track;
}

// A brass-ish lead voice for the two result jingles.
Voice Horn(float vibrato) {
  return {.wave = Wave::Pulse,
          .envelope = {.attack = 0.015f, .decay = 0.25f, .sustain = 0.7f, .release = 0.08f},
          .gain = 0.3f,
          .duty = 0.3f,
          .vibratoHz = 5.5f,
          .vibrato = vibrato,
          .filter = Filter::LowPass,
          .cutoff = 3200};
}

// The floor is won: a short rising fanfare that ends on a big chord.
Track VictoryPage() {
  Track track(2);
  Voice horn = Horn(0.1f);
  float at = 0;
  for (const auto& [note, length] :
       {std::pair{"G4", 0.11f}, {"C5", 0.11f}, {"E5", 0.11f}, {"G5", 0.22f}, {"E5", 0.11f}}) {
    horn.hz = NoteHz(note);
    horn.length = length * 0.85f;
    track.Play(at, horn);
    at += length;
  }
  horn.length = 0.8f;
  for (const char* note : {"C5", "E5", "G5", "C6"}) {
    horn.hz = NoteHz(note);
    track.Play(at, horn);
  }
  Track hits(2);
  Kick(hits, at, 0.8f);
  Crash(hits, at, 0.3f);
  track.Mix(0, hits, 0.6f);
  Sparkle(track, at, 0.8f, 12, 0.1f, 9);
  track.Normalize(0.7f);
  return track;
}

// The run is lost: a slow slide down, each note sagging, as if the robot sighs.
Track DefeatPage() {
  Track track(2.2f);
  Voice horn = Horn(0.25f);
  horn.wave = Wave::Saw;
  horn.cutoff = 1400;
  float at = 0;
  for (const char* note : {"G4", "F#4", "F4"}) {
    horn.hz = NoteHz(note);
    horn.toHz = Semitones(horn.hz, -0.4f);
    horn.length = 0.28f;
    track.Play(at, horn);
    at += 0.33f;
  }
  horn.hz = NoteHz("E4");
  horn.toHz = Semitones(horn.hz, -2);
  horn.length = 0.9f;
  horn.vibrato = 0.4f;
  track.Play(at, horn);
  track.Normalize(0.6f);
  return track;
}

// Pellido on the result page, pleased with itself: two chirpy robot bleeps that rise into a bright chime chord.
Track PellidoVictory() {
  Track track(1.6f);
  Voice bleep{.wave = Wave::Pulse, .length = 0.07f, .envelope = {.decay = 0.08f, .sustain = 0.6f}, .gain = 0.5f};
  float at = 0;
  for (const auto& [from, to] : {std::pair{"E5", "A5"}, {"A5", "E6"}}) {
    bleep.hz = NoteHz(from);
    bleep.toHz = NoteHz(to);
    track.Play(at, bleep);
    at += 0.12f;
  }
  at += 0.04f;
  for (const char* note : {"C6", "E6", "G6"}) Chime(track, at, NoteHz(note), 0.35f, 0.45f);
  Sparkle(track, at + 0.05f, 0.6f, 8, 0.08f, 17);
  track.Normalize(0.6f);
  return track;
}

// Pellido on the defeat page: a bleep that sags and sputters, like a little robot powering down.
Track PellidoDefeat() {
  Track track(1.4f);
  Voice sag{.wave = Wave::Square,
            .hz = NoteHz("A4"),
            .length = 0.5f,
            .envelope = {.decay = 0.3f, .sustain = 0.5f},
            .gain = 0.45f,
            .vibratoHz = 9,
            .vibrato = 0.5f,
            .filter = Filter::LowPass,
            .cutoff = 2400,
            .toCutoff = 500};
  sag.toHz = Semitones(sag.hz, -9);
  track.Play(0, sag);
  for (int i = 0; i < 3; ++i) {
    const float at = 0.6f + 0.14f * static_cast<float>(i);
    track.Tone(at, Wave::Triangle, Semitones(NoteHz("C4"), -2.f * static_cast<float>(i)), 0, 0.06f, 0.3f);
  }
  track.Normalize(0.55f);
  return track;
}

// The boss arrives: a two-tone siren over a low drum, twice.
Track BossStageAlter1() {
  Track track(2.2f);
  for (int cycle = 0; cycle < 2; ++cycle) {
    const float at = 1.f * static_cast<float>(cycle);
    for (const auto& [offset, note] : {std::pair{0.f, "A5"}, {0.25f, "E5"}, {0.5f, "A5"}, {0.75f, "E5"}}) {
      track.Play(at + offset, {.wave = Wave::Square,
                               .hz = NoteHz(note),
                               .length = 0.22f,
                               .envelope = {.attack = 0.005f, .decay = 0, .release = 0.02f},
                               .gain = 0.22f,
                               .filter = Filter::LowPass,
                               .cutoff = 3000});
    }
    track.Tone(at, Wave::Sine, 90, 40, 0.3f, 0.9f, {.attack = 0.002f, .decay = 0.3f, .release = 0.1f});
    track.Noise(at, Filter::LowPass, 800, 200, 0.25f, 0.4f, {.attack = 0.002f, .decay = 0.2f});
  }
  track.Normalize(0.7f);
  return track;
}

}  // namespace

std::vector<Recipe> LobbyEffects() {
  return {
      {"button_click", ButtonClick},
      {"get_item", GetItem},
      {"se_sold", SeSold},
      {"activate", Activate},
      {"upgrade_00", Upgrade00},
      {"upgrade_01", Upgrade01},
      {"gatcha_00", Gatcha00},
      {"gatcha_01", Gatcha01},
      {"gatcha_02", Gatcha02},
      {"gatcha_03", Gatcha03},
      {"gatcha_04", Gatcha04},
      {"gatcha_05", Gatcha05},
      {"gatcha_sp_00", GatchaSp00},
      {"gatcha_sp_01", GatchaSp01},
      {"next_cut", NextCut},
      {"event_scalpel", EventScalpel},
      {"event_syrign", EventSyrign},
      {"event_scissors", EventScissors},
      {"change_field", ChangeField},
      {"hint_ready", HintReady},
      {"hint_xray", HintXray},
      {"performance_result", PerformanceResult},
      {"victory_page", VictoryPage},
      {"defeat_page", DefeatPage},
      {"pellido_victory", PellidoVictory},
      {"pellido_defeat", PellidoDefeat},
      {"boss_stage_alter1", BossStageAlter1},
  };
}

}  // namespace soundgen
