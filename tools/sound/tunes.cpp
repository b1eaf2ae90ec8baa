// The two looping tunes: a relaxed one for the lobby and a driving one for the runs. Each is written as a chord
// sheet, a melody, a bass line and a beat; the take rings past its end and is folded back onto its start, so the
// loop has no seam.
#include <array>
#include <string>

#include "sound/motifs.h"
#include "sound/recipes.h"
#include "sound/score.h"

namespace soundgen {
namespace {

constexpr int kBars = 16;
constexpr float kRingOut = 2.5f;  // seconds of tail that the fold brings round

struct Chord {
  const char* voicing;  // the notes of the keys, joined with '+'
  const char* root;     // of the bass
  const char* fifth;
  const char* octave;
};

// The bass line of one bar, from a pattern of degrees: R root, 5 fifth, 8 octave, '-' rest; each a step of `steps`.
std::string BassBar(const Chord& chord, std::string_view pattern, int steps) {
  std::string bar;
  for (char degree : pattern) {
    const char* note = degree == 'R' ? chord.root : degree == '5' ? chord.fifth : degree == '8' ? chord.octave : "r";
    bar += std::string(note) + ":" + std::to_string(steps) + " ";
  }
  return bar;
}

// The same chord struck on the off-beats of one bar.
std::string OffBeats(const Chord& chord) {
  const std::string stab = std::string(chord.voicing) + ":4";
  return "r:4 " + stab + " r:4 " + stab;
}

Track Finish(const Score& score, std::initializer_list<std::pair<const Track*, float>> buses) {
  const float loop = score.BarSeconds() * kBars;
  Track mix(loop + kRingOut, kMusicRate);
  for (const auto& [bus, gain] : buses) mix.Mix(0, *bus, gain);
  mix.Wrap(loop);
  mix.Normalize(0.7f);
  return mix;
}

// The lobby: C major at an easy walk, an electric piano over soft pads, a round bass and a light clap.
Track BgmHome() {
  const Score score{.bpm = 104};
  const float length = score.BarSeconds() * kBars + kRingOut;
  const std::array<Chord, kBars> sheet{{
      {"E4+G4+C5", "C2", "G2", "C3"},
      {"E4+A4+C5", "A1", "E2", "A2"},
      {"F4+A4+C5", "F1", "C2", "F2"},
      {"D4+G4+B4", "G1", "D2", "G2"},
      {"E4+G4+C5", "C2", "G2", "C3"},
      {"E4+A4+C5", "A1", "E2", "A2"},
      {"D4+F4+A4", "D2", "A2", "D3"},
      {"D4+G4+B4", "G1", "D2", "G2"},
      {"F4+A4+C5", "F1", "C2", "F2"},
      {"D4+G4+B4", "G1", "D2", "G2"},
      {"E4+G4+B4", "E2", "B2", "E3"},
      {"E4+A4+C5", "A1", "E2", "A2"},
      {"F4+A4+C5", "F1", "C2", "F2"},
      {"D4+G4+B4", "G1", "D2", "G2"},
      {"E4+G4+C5", "C2", "G2", "C3"},
      {"E4+G4+C5", "C2", "G2", "C3"},
  }};
  const char* melody =
      "E5:4 G5:4 C6:4 G5:4 | A5:6 G5:2 E5:4 C5:4 | F5:4 A5:4 C6:4 A5:2 G5:2 | G5:8 D5:4 r:4 |"
      "E5:2 F5:2 G5:4 C6:4 E6:4 | D6:4 C6:4 A5:4 E5:4 | F5:4 E5:2 D5:2 A5:4 G5:4 | G5:12 r:4 |"
      "A5:4 C6:4 F6:6 E6:2 | D6:4 B5:4 G5:8 | G5:4 B5:4 E6:4 D6:4 | C6:6 B5:2 A5:8 |"
      "F5:2 G5:2 A5:4 C6:4 F6:4 | E6:4 D6:4 B5:4 G5:4 | C6:8 E6:4 D6:4 | C6:8 r:4 G5:4";

  Track lead(length, kMusicRate);
  score.Notes(lead, 0, melody,
              {.hz = 0,
               .envelope = {.attack = 0.004f, .decay = 0.35f, .sustain = 0.25f, .release = 0.12f},
               .gain = 0.5f,
               .fmRatio = 1,
               .fmIndex = 1.8f});
  lead.Echo(score.StepTime(3), 0.3f, 0.3f);

  Track keys(length, kMusicRate), pad(length, kMusicRate), bass(length, kMusicRate);
  const Voice stab{.wave = Wave::Triangle,
                   .envelope = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.1f, .release = 0.05f},
                   .gain = 0.4f,
                   .filter = Filter::LowPass,
                   .cutoff = 2500};
  const Voice warm{.wave = Wave::Saw,
                   .envelope = {.attack = 0.35f, .decay = 0, .release = 0.4f},
                   .gain = 0.18f,
                   .detune = 12,
                   .filter = Filter::LowPass,
                   .cutoff = 900};
  const Voice round{.wave = Wave::Triangle,
                    .envelope = {.attack = 0.004f, .decay = 0.25f, .sustain = 0.5f, .release = 0.05f},
                    .gain = 0.8f};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = sheet[static_cast<size_t>(bar)];
    const int at = bar * score.stepsPerBar;
    score.Notes(keys, at, OffBeats(chord), stab, 0.6f);
    score.Notes(pad, at, std::string(chord.voicing) + ":16", warm, 0.95f);
    score.Notes(bass, at, BassBar(chord, "R-R58-5-", 2), round, 0.85f);
  }

  Track drums(length, kMusicRate);
  score.Beat(drums, 0, kBars * 16, "X.......x.x.....", Kick);
  score.Beat(drums, 0, kBars * 16, "....x.......x...", Clap);
  score.Beat(drums, 0, kBars * 16, "o.x.o.x.o.x.o.x.", Shaker);
  score.Beat(drums, 15 * 16 + 12, 4, "xxXX", Snare);  // a small fill back into the top
  return Finish(score, {{&lead, 1}, {&keys, 1.2f}, {&pad, 0.9f}, {&bass, 0.75f}, {&drums, 0.55f}});
}

// A run: A minor at a gallop, a pulse lead with an arpeggio under it, an eighth-note bass and a full beat.
Track BgmGame() {
  const Score score{.bpm = 150};
  const float length = score.BarSeconds() * kBars + kRingOut;
  const std::array<Chord, kBars> sheet{{
      {"A3+C4+E4", "A1", "E2", "A2"},
      {"A3+C4+F4", "F1", "C2", "F2"},
      {"G3+C4+E4", "C2", "G2", "C3"},
      {"G3+B3+D4", "G1", "D2", "G2"},
      {"A3+C4+E4", "A1", "E2", "A2"},
      {"A3+C4+F4", "F1", "C2", "F2"},
      {"G3+B3+D4", "G1", "D2", "G2"},
      {"G#3+B3+E4", "E1", "B1", "E2"},
      {"A3+C4+F4", "F1", "C2", "F2"},
      {"G3+B3+D4", "G1", "D2", "G2"},
      {"A3+C4+E4", "A1", "E2", "A2"},
      {"A3+C4+E4", "A1", "E2", "A2"},
      {"A3+C4+F4", "F1", "C2", "F2"},
      {"G3+B3+D4", "G1", "D2", "G2"},
      {"G#3+B3+E4", "E1", "B1", "E2"},
      {"G#3+B3+E4", "E1", "B1", "E2"},
  }};
  const char* melody =
      "A4:2 C5:2 E5:2 A5:4 G5:2 E5:4 | F5:4 E5:2 C5:2 A4:4 C5:4 | E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | D5:4 G5:4 B5:4 D6:4 |"
      "E6:6 D6:2 C6:4 A5:4 | C6:4 A5:2 F5:2 A5:4 C6:4 | B5:4 D6:4 G5:4 B5:4 | G#5:8 E5:4 B4:4 |"
      "A5:4 A5:2 G5:2 F5:4 E5:4 | D5:4 D5:2 E5:2 G5:4 B5:4 | C6:6 B5:2 A5:4 E5:4 | A5:2 B5:2 C6:2 D6:2 E6:8 |"
      "F6:4 E6:4 C6:4 A5:4 | D6:4 B5:4 G5:4 D6:4 | B5:4 G#5:4 E5:4 G#5:4 | B5:8 E6:4 r:4";

  Track lead(length, kMusicRate);
  score.Notes(lead, 0, melody,
              {.wave = Wave::Pulse,
               .envelope = {.attack = 0.006f, .decay = 0.2f, .sustain = 0.6f, .release = 0.06f},
               .gain = 0.32f,
               .duty = 0.25f,
               .vibratoHz = 6,
               .vibrato = 0.12f,
               .filter = Filter::LowPass,
               .cutoff = 3800},
              0.85f);
  lead.Echo(score.StepTime(3), 0.25f, 0.25f);

  Track arp(length, kMusicRate), pad(length, kMusicRate), bass(length, kMusicRate);
  const Voice pluck{.wave = Wave::Saw,
                    .envelope = {.attack = 0.002f, .decay = 0.06f, .release = 0.03f},
                    .gain = 0.22f,
                    .filter = Filter::LowPass,
                    .cutoff = 2600,
                    .toCutoff = 900};
  const Voice strings{.wave = Wave::Saw,
                      .envelope = {.attack = 0.2f, .decay = 0, .release = 0.3f},
                      .gain = 0.14f,
                      .detune = 14,
                      .filter = Filter::LowPass,
                      .cutoff = 1200};
  const Voice growl{.wave = Wave::Saw,
                    .envelope = {.attack = 0.003f, .decay = 0.09f, .sustain = 0.4f, .release = 0.03f},
                    .gain = 0.5f,
                    .filter = Filter::LowPass,
                    .cutoff = 1400,
                    .toCutoff = 350,
                    .resonance = 1.4f};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = sheet[static_cast<size_t>(bar)];
    const int at = bar * score.stepsPerBar;
    // Up and down the chord in sixteenths, an octave over the keys.
    const std::string voicing = chord.voicing;
    std::array<std::string, 3> tones;
    for (size_t i = 0, from = 0; i < tones.size(); ++i) {
      const size_t plus = voicing.find('+', from);
      tones[i] = voicing.substr(from, plus - from);
      tones[i].back() = static_cast<char>(tones[i].back() + 1);
      from = plus + 1;
    }
    std::string run;
    for (int i : {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1}) run += tones[static_cast<size_t>(i)] + ":1 ";
    score.Notes(arp, at, run, pluck, 0.8f);
    score.Notes(pad, at, voicing + ":16", strings, 0.95f);
    score.Notes(bass, at, BassBar(chord, "RR8RRR85", 2), growl, 0.8f);
  }

  Track drums(length, kMusicRate);
  score.Beat(drums, 0, kBars * 16, "X...x...X...x...", Kick);
  score.Beat(drums, 0, kBars * 16, "....X.......X...", Snare);
  score.Beat(drums, 0, kBars * 16, "x.o.x.o.x.o.x...", Hat);
  score.Beat(drums, 0, kBars * 16, "..............o.", OpenHat);
  for (const int bar : {7, 15}) {  // fills into the second half and back to the top
    score.Beat(drums, bar * 16 + 12, 4, "xxxx", Tom(static_cast<float>(bar == 7 ? 180 : 140)));
  }
  Crash(drums, 0, 0.6f);
  score.Beat(drums, 8 * 16, 1, "x", Crash);
  return Finish(score, {{&lead, 1}, {&arp, 1}, {&pad, 0.9f}, {&bass, 0.8f}, {&drums, 0.6f}});
}

}  // namespace

std::vector<Recipe> Tunes() { return {{"bgm_home", BgmHome}, {"bgm_game", BgmGame}}; }

}  // namespace soundgen
