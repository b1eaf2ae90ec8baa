#include "foundation/sound/sound_source.h"

#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kSemitone = 1.0594631f;

struct SourceIds {
  int last = 0;
};

}  // namespace

SoundSource::SoundSource() : _AudioId(++AppState<SourceIds>().last), output_(node().Add<AudioSource>()) {}

float SoundSource::GetRandomVolume(float lowest) { return lowest == 1 ? 1 : EffectRng().Range(lowest, 1.f); }

float SoundSource::GetRandomPitch(float semitones) {
  return semitones == 0 ? 1 : std::pow(kSemitone, EffectRng().Range(-semitones, semitones));
}

void SoundSource::Set(const std::string& mixerGroup, const Audio& audio) {
  const AudioElement& element = audio.AudioElement;
  node().name = _AudioKey = audio.AudioKey;
  clip_ = audio.Clip;
  output_.volume = _AudioVolume = GetRandomVolume(element.RandomVolume);
  output_.pitch = _AudioPitch = GetRandomPitch(element.RandomPitch);
  output_.loops = element.Loop;
  output_.group = mixerGroup;
  _StartOffset = element.StartOffset;
  _FadeInTime = element.FadeInTime;
  _FadeOutTime = element.FadeOutTime;
  _IsFade = _IsPause = false;
}

void SoundSource::Play() {
  StopAllRoutines();
  Start(PlayRoutine());
}

void SoundSource::Stop() {
  StopAllRoutines();
  Start(StopRoutine());
}

void SoundSource::Pause(bool pause) {
  if (_IsPause == pause) return;
  _IsPause = pause;
  output_.volume = pause ? 0 : _AudioVolume;
  pause ? output_.Pause() : output_.Resume();
}

void SoundSource::Despawn() { engine::Despawn(node()); }

// Every way to end passes through here, the trip back to the pool included.
void SoundSource::OnHidden() {
  if (SoundManager* manager = SoundManager::FindInstance()) manager->Remove(_AudioId);
  if (node().parent() && node().IsAlive() && !node().IsShownSelf()) Despawn();
}

Routine SoundSource::PlayRoutine() {
  if (_StartOffset > 0) co_await Seconds(_StartOffset);
  output_.Play(*clip_);
  if (_IsPause) output_.Pause();
  if (_FadeInTime > 0) co_await Fade(0, _AudioVolume, _FadeInTime);
  while (output_.IsPlaying() || output_.IsPaused()) co_await NextFrame();
  Despawn();
}

Routine SoundSource::StopRoutine() {
  if (_FadeOutTime > 0) co_await Fade(_AudioVolume, 0, _FadeOutTime);
  output_.Stop();
  Despawn();
}

Routine SoundSource::Fade(float from, float to, float seconds) {
  _IsFade = true;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time().unscaledDelta) {
    output_.volume = Lerp(from, to, elapsed / seconds);
    co_await NextFrame();
  }
  output_.volume = to;
  _IsFade = false;
}

}  // namespace pellido
