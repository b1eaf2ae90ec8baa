/*
 * Renders voices into a mono sample buffer, then shapes that buffer as a whole. Play does the
 * synthesis: sample by sample it reads the envelope and glides, runs the oscillators and optional
 * filter, and adds the result to what is already there. Tone and Noise only fill in a Voice and
 * hand it to Play. The constructor fixes the length, so sound past the end is dropped; a track
 * meant for Wrap needs spare room for its tail. Echo, FadeOut and Normalize act on the samples
 * present when called, so their order matters.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Past this many release time constants a voice is below -60 dB.
constexpr float kReleaseSpan = 7;

// Rounding down keeps negative phases in range too: -0.25 becomes 0.75, which frequency modulation
// relies on.
double Fraction(double phase) { return phase - std::floor(phase); }

// Softens the steps of the square and the saw, which would otherwise alias into a hiss.
double Blep(double phase, double step) {
  // The correction climbs from 0 to 1 in the last sample before the wrap, then from -1 back to 0
  // in the first one after it. Subtracted from the saw, it bends the jump through 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

uint32_t NextNoise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

double Oscillate(const Voice& voice, double phase, double step, uint32_t& noise) {
  const double p = Fraction(phase);
  switch (voice.wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 1 - 4 * std::abs(Fraction(p + 0.25) - 0.5);
    case Wave::Saw: return 2 * p - 1 - Blep(p, step);
    case Wave::Square:
    case Wave::Pulse: {
      // The falling edge lies at p = duty, where p + 1 - duty wraps to 0, so it takes its own
      // correction. A duty of 0.25 averages -0.5, which leaves levels of 1.5 and -0.5.
      const double duty = voice.wave == Wave::Square ? 0.5 : voice.duty;
      // Less the mean of a narrow pulse, which would otherwise sit off centre.
      return (p < duty ? 1 : -1) + Blep(p, step) - Blep(Fraction(p + 1 - duty), step) - (2 * duty - 1);
    }
    case Wave::Noise: return static_cast<double>(NextNoise(noise)) / 2147483648.0 - 1;
  }
  return 0;
}

// A state-variable filter in the trapezoidal form, which stays stable while its cutoff moves.
class Svf {
 public:
  double Process(double input, double cutoff, double q, int rate, Filter kind) {
    // The tangent runs to infinity at half the sample rate, so the cutoff is held below that.
    const double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * rate) / rate);
    const double k = 1 / q;
    const double high = (input - (k + g) * band_ - low_) / (1 + k * g + g * g);
    const double band = g * high + band_;
    const double low = g * band + low_;
    // The state moves only after band and low have been worked out from its old values.
    band_ = g * high + band;
    low_ = g * band + low;
    switch (kind) {
      case Filter::LowPass: return low;
      case Filter::HighPass: return high;
      case Filter::BandPass: return band;
      case Filter::None: break;
    }
    return input;
  }

 private:
  double band_ = 0, low_ = 0;
};

// Equal progress gives equal ratios: 400 to 100 Hz passes 200 halfway. A target of 0 or less means
// no glide.
double Glide(float from, float to, double progress) {
  return to > 0 ? from * std::pow(static_cast<double>(to) / from, progress) : from;
}

double EnvelopeAt(const Envelope& envelope, double t) {
  if (t < envelope.attack) return t / envelope.attack;
  // Without a decay the level stays full and sustain is ignored, as a held pad needs.
  if (envelope.decay <= 0) return 1;
  return envelope.sustain + (1 - envelope.sustain) * std::exp(-(t - envelope.attack) / envelope.decay);
}

}  // namespace

float NoteHz(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A to G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("Bad note " + std::string(name));
  int semitone = kSteps[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') ++semitone, ++at;
  if (name[at] == 'b') --semitone, ++at;
  const int octave = std::stoi(std::string(name.substr(at)));
  // The octave belongs to the letter, before the accidental: Cb4 is 12 * 5 - 1 = 59, the same
  // pitch as B3. A4 gives 69, the 440 Hz reference.
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440 * std::pow(2.0, (midi - 69) / 12.0));
}

float Semitones(float hz, float semitones) { return static_cast<float>(hz * std::pow(2.0, semitones / 12.0)); }

Track::Track(float seconds, int rate) : samples_(static_cast<size_t>(std::lround(seconds * rate))), rate_(rate) {}

void Track::Play(float at, const Voice& voice) {
  const Envelope& envelope = voice.envelope;
  const double span = voice.length + kReleaseSpan * envelope.release;
  const auto start = static_cast<int64_t>(std::lround(at * rate_));
  const auto frames = static_cast<int64_t>(span * rate_);
  // The release starts from the level reached at the end of the length, so a note cut off during
  // its attack does not jump to full.
  const double endLevel = EnvelopeAt(envelope, voice.length);
  const double detune = std::pow(2.0, voice.detune / 1200.0);
  // The seed is stored back, so later voices start further along the sequence and the order of
  // Play calls affects the noise.
  uint32_t noise = noiseSeed_ = NextNoise(noiseSeed_);
  double phase = 0, detuned = 0.5, modulator = 0;
  Svf filter;

  for (int64_t i = 0; i < frames && start + i < static_cast<int64_t>(samples_.size()); ++i) {
    const double t = static_cast<double>(i) / rate_;
    const double progress = std::min(t / voice.length, 1.0);
    // A release never rings longer than the note's own decay would.
    const double release = endLevel * std::exp(-(t - voice.length) / envelope.release);
    const double level = t < voice.length ? EnvelopeAt(envelope, t) : std::min(EnvelopeAt(envelope, t), release);
    double hz = Glide(voice.hz, voice.toHz, progress);
    if (voice.vibrato > 0) hz *= std::pow(2.0, voice.vibrato * std::sin(kTwoPi * voice.vibratoHz * t) / 12);
    const double step = hz / rate_;
    // The index is in radians and the phase in cycles.
    const double bend = voice.fmIndex > 0 ? voice.fmIndex * level * std::sin(kTwoPi * modulator) / kTwoPi : 0;

    double value = Oscillate(voice, phase + bend, step, noise);
    if (voice.detune != 0) value = 0.5 * (value + Oscillate(voice, detuned + bend, step * detune, noise));
    if (voice.filter != Filter::None) {
      const double cutoff = Glide(voice.cutoff, voice.toCutoff, progress);
      value = filter.Process(value, cutoff, voice.resonance, rate_, voice.filter);
    }
    if (voice.tremolo > 0) value *= 1 - voice.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * voice.tremoloHz * t));

    // Phases are accumulated rather than computed from t, so a glide or vibrato changes the pitch
    // without a jump in the wave.
    phase += step;
    detuned += step * detune;
    modulator += step * voice.fmRatio;
    // A voice that starts before the track still runs its oscillators and filter, and enters at
    // frame 0 already under way.
    if (start + i >= 0) samples_[start + i] += static_cast<float>(value * level * voice.gain);
  }
}

void Track::Tone(float at, Wave wave, float hz, float toHz, float length, float gain, Envelope envelope) {
  Play(at, {.wave = wave, .hz = hz, .toHz = toHz, .length = length, .envelope = envelope, .gain = gain});
}

void Track::Noise(float at, Filter filter, float cutoff, float toCutoff, float length, float gain, Envelope envelope) {
  Play(at, {.wave = Wave::Noise,
            .length = length,
            .envelope = envelope,
            .gain = gain,
            .filter = filter,
            .cutoff = cutoff,
            .toCutoff = toCutoff,
            .resonance = 1.2f});
}

// Samples are added one for one without resampling, so both tracks need the same rate, and `at`
// must not be negative.
void Track::Mix(float at, const Track& other, float gain) {
  const auto start = static_cast<size_t>(std::lround(at * rate_));
  for (size_t i = 0; i < other.samples_.size() && start + i < samples_.size(); ++i)
    samples_[start + i] += other.samples_[i] * gain;
}

void Track::Gain(float gain) {
  for (float& sample : samples_) sample *= gain;
}

void Track::Echo(float seconds, float feedback, float wet, bool looped) {
  const size_t size = samples_.size(), delay = static_cast<size_t>(std::lround(seconds * rate_));
  if (delay == 0 || delay >= size) return;
  std::vector<float> echoes(size);
  // Round the loop a few times, until the feedback has died away.
  const int passes = looped ? 1 + static_cast<int>(std::ceil(8.0 * delay / size / (1 - feedback))) : 1;
  // With 1000 samples, a delay of 250 and feedback 0.5, the count is 1 + 4 passes. Feedback must
  // stay below 1. samples_ is left untouched until the end, so every pass reads the dry sound.
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < size; ++i) {
      if (!looped && i < delay) continue;
      const size_t from = (i + size - delay) % size;
      echoes[i] = samples_[from] + feedback * echoes[from];
    }
  }
  for (size_t i = 0; i < size; ++i) samples_[i] += wet * echoes[i];
}

void Track::FadeOut(float seconds) {
  // A fade longer than the track covers all of it; the last sample becomes 0.
  const size_t frames = std::min(samples_.size(), static_cast<size_t>(seconds * rate_));
  for (size_t i = 0; i < frames; ++i)
    samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
}

void Track::Normalize(float peak) {
  // Silence is left alone, since its peak of 0 cannot be scaled.
  if (const float now = Peak(); now > 0) Gain(peak / now);
}

void Track::Wrap(float seconds) {
  const auto loop = static_cast<size_t>(std::lround(seconds * rate_));
  // With a loop of 100, sample 250 lands on 50, so a long tail folds more than once. The loop must
  // be at least one sample long.
  for (size_t i = loop; i < samples_.size(); ++i) samples_[i % loop] += samples_[i];
  samples_.resize(loop);
}

float Track::Peak() const {
  float peak = 0;
  for (float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Track::Rms() const {
  double sum = 0;
  for (float sample : samples_) sum += static_cast<double>(sample) * sample;
  return samples_.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

}  // namespace soundgen
