/*
 * Runs one sound from start to end on a pooled AudioSource. Set loads the values for this use,
 * Play and Stop each replace whatever routine is running with their own, and both routines finish
 * in Despawn. Hiding the node is what tells the manager that the sound is over, so OnHidden is the
 * one place here where its id is released.
 */
#include "foundation/sound/sound_source.h"

#include "foundation/sound/sound_manager.h"

namespace pellido {
namespace {

constexpr float kSemitone = 1.0594631f;

struct SourceIdentities {
  int last = 0;
};

}  // namespace

SoundSource::SoundSource() : identity_(++AppState<SourceIdentities>().last), output_(node().Add<AudioSource>()) {}

float SoundSource::GetRandomVolume(float lowest) { return lowest == 1 ? 1 : EffectRng().Range(lowest, 1.f); }

float SoundSource::GetRandomPitch(float semitones) {
  // Each semitone multiplies the pitch by the same factor, so 12 up doubles it and 12 down halves
  // it; with 1 the result lies between about 0.94 and 1.06.
  return semitones == 0 ? 1 : std::pow(kSemitone, EffectRng().Range(-semitones, semitones));
}

void SoundSource::Set(int id, const std::string& key, const std::string& mixerGroup, const Audio& audio) {
  const AudioElement& element = audio.AudioElement;
  _AudioId = id;
  node().name = _AudioKey = key;
  clip_ = audio.Clip;
  output_.volume = _AudioVolume = GetRandomVolume(element.RandomVolume);
  output_.pitch = _AudioPitch = GetRandomPitch(element.RandomPitch);
  output_.loops = element.Loop;
  output_.group = mixerGroup;
  _StartOffset = element.StartOffset;
  _FadeInTime = element.FadeInTime;
  _FadeOutTime = element.FadeOutTime;
  // The object is reused: a leftover isStopping_ would make Stop ignore the next sound.
  _IsFade = _IsPause = isStopping_ = false;
}

void SoundSource::Play() {
  StopAllRoutines();
  KillTweens(output_);
  Start(PlayRoutine());
}

// A second stop would restart the fade from full volume, a jump that the ear catches.
void SoundSource::Stop() {
  if (isStopping_) return;
  isStopping_ = true;
  StopAllRoutines();
  KillTweens(output_);  // a fade-in under way
  Start(StopRoutine());
}

void SoundSource::Pause(bool pause) {
  if (_IsPause == pause) return;
  output_.volume = pause ? 0 : _AudioVolume;
  pause ? output_.Pause() : output_.Resume();
  _IsPause = pause;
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
  if (_IsPause) output_.Pause();  // paused while it waited to start
  if (_FadeInTime > 0) {
    output_.volume = 0;
    _IsFade = true;
    co_await FadeVolume(output_, _AudioVolume, _FadeInTime).Finished();
    _IsFade = false;
    // The fade has raised the volume even if a pause came meanwhile; Pause(false) brings
    // _AudioVolume back.
    if (_IsPause) output_.volume = 0;
  }
  while (output_.IsPlaying() || output_.IsPaused()) co_await NextFrame();
  // Reached when the clip has run out; a paused source is waited for, and a looping one stays
  // until Stop.
  Despawn();
}

Routine SoundSource::StopRoutine() {
  if (_FadeOutTime > 0) {
    _IsFade = true;
    output_.volume = _AudioVolume;
    co_await FadeVolume(output_, 0, _FadeOutTime).Finished();
  }
  output_.Stop();
  Despawn();
}

}  // namespace pellido
