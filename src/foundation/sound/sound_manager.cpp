#include "foundation/sound/sound_manager.h"

#include "engine/audio/mixer.h"
#include "foundation/sound/sound_source.h"

namespace pellido {
namespace {

constexpr float kQuietestVolume = 0.0001f;  // -80 dB

std::string VolumeParameter(eAudioMixer group) { return group == eAudioMixer::Sfx ? "Volume_Sfx" : "Volume_Bgm"; }

std::string_view KeyOf(SoundManager::eBgm bgm) {
  using enum SoundManager::eBgm;
  return bgm == Home ? "bgm_home" : bgm == Game ? "bgm_game" : "bgm_none";
}

}  // namespace

SoundManager::SoundManager(SoundSettings settings) { Register(settings); }

void SoundManager::Register(const SoundSettings& settings) {
  std::map<std::string, AudioElement> elements;
  for (const Audio& each : settings.segment.AudioElements) {
    if (!elements.emplace(each.AudioKey, each.AudioElement).second)
      throw FatalError("The sound " + each.AudioKey + " has two settings");
  }
  for (const Channel& channel : settings.channels) {
    (_DicChannel[channel._Channel] = channel)._Parent = &node().AddChild("Channel");
    for (const std::string& key : channel._AudipClips) {
      const AudioElement& element = elements.contains(key) ? elements[key] : settings.segment.GlobalElement;
      _DicAudios.try_emplace(key, Audio{key, element, &AudioClip::Get(key), channel._Channel});
    }
  }
}

void SoundManager::OnCreated() {
  SingletonPersistent::OnCreated();
  if (IsDestroyQueued()) return;
  engine::Audio().onDeviceChanged.Connect(*this, [this] { OnDeviceChanged(); });
}

void SoundManager::OnDeviceChanged() {
  Log::Info("Device was changed");
  const eBgm playing = _BgmType;
  StopBgm();
  PlayBgm(playing);
}

int SoundManager::Play(std::string_view audioKey) {
  const Audio* audio = GetAudio(audioKey);
  if (!audio || IsSkipped(*audio)) return 0;

  AudioPlayback& playback = _DicPlaybacks[audio->AudioKey];
  playback.AudioStartTime = Time().unscaledNow;
  ++playback.AudioPlaybackCount;

  const Channel& channel = _DicChannel.at(audio->AudioChannel);
  auto& source = Spawn<SoundSource>(*channel._Parent, "SoundSource");
  _DicSources.Add(source._AudioId, &source);
  source.Set(VolumeParameter(channel._MixerGroup), *audio);
  source.Play();
  return source._AudioId;
}

bool SoundManager::IsSkipped(const Audio& audio) const {
  if (audio.AudioChannel == eAudioChannel::Bgm) return false;
  const Channel& channel = _DicChannel.at(audio.AudioChannel);
  const AudioElement& element = audio.AudioElement;
  if (channel._Parent->ChildCount() >= channel._MaxCount || element.MaxPlaybackCount == 0) return true;
  if (const auto found = _DicPlaybacks.find(audio.AudioKey); found != _DicPlaybacks.end()) {
    const AudioPlayback& playback = found->second;
    const bool isCapped = element.MaxPlaybackCount != AudioElement::kNoCap;
    if (isCapped && playback.AudioPlaybackCount >= element.MaxPlaybackCount) return true;
    if (Time().unscaledNow - playback.AudioStartTime < element.PlayInterval) return true;
  }
  // The draw can be exactly 1, which must not silence a sound that always plays.
  return element.PlayProbability < 1 && EffectRng().Value() >= element.PlayProbability;
}

void SoundManager::Stop(int sourceId) {
  if (SoundSource* source = GetSource(sourceId)) source->Stop();
}

void SoundManager::Pause(int sourceId, bool pause) {
  if (SoundSource* source = GetSource(sourceId)) source->Pause(pause);
}

void SoundManager::Stop(std::string_view audioKey) {
  for (SoundSource* source : LiveEffects()) {
    if (source->_AudioKey == audioKey) return source->Stop();
  }
}

void SoundManager::StopAll() {
  for (SoundSource* source : LiveEffects()) source->Stop();
}

void SoundManager::PauseAll(bool pause) {
  for (SoundSource* source : LiveEffects()) source->Pause(pause);
}

std::vector<SoundSource*> SoundManager::LiveEffects() const {
  std::vector<SoundSource*> effects;
  for (const auto& [id, source] : _DicSources) {
    if (id != _BgmAudioId) effects.push_back(source);
  }
  return effects;
}

void SoundManager::PlayBgm(eBgm bgm) {
  if (bgm == _BgmType && _BgmAudioId != 0) return;
  Stop(_BgmAudioId);
  _BgmType = bgm;
  _BgmAudioId = Play(KeyOf(bgm));
}

void SoundManager::StopBgm() {
  if (_BgmAudioId == 0) return;
  Stop(_BgmAudioId);
  _BgmType = eBgm::None;
  _BgmAudioId = 0;
}

void SoundManager::SetAudioMixer(eAudioMixer type, float value) {
  engine::Audio().SetDecibels(VolumeParameter(type), 20 * std::log10(Clamp(value, kQuietestVolume, 1.f)));
  volumes_[static_cast<size_t>(type)] = value;
}

eAudioChannel SoundManager::GetChannel(std::string_view audioKey) const {
  const Audio* audio = GetAudio(audioKey);
  return audio ? audio->AudioChannel : eAudioChannel::None;
}

const Audio* SoundManager::GetAudio(std::string_view audioKey) const {
  const auto found = _DicAudios.find(audioKey);
  return found == _DicAudios.end() ? nullptr : &found->second;
}

SoundSource* SoundManager::GetSource(int sourceId) const {
  SoundSource* const* source = _DicSources.Find(sourceId);
  return source ? *source : nullptr;
}

void SoundManager::Remove(int sourceId) {
  const SoundSource* source = GetSource(sourceId);
  if (!source) return;
  int& count = _DicPlaybacks[source->_AudioKey].AudioPlaybackCount;
  count = std::max(0, count - 1);
  _DicSources.Remove(sourceId);
}

}  // namespace pellido
