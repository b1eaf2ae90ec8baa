/*
 * Plays sounds by key through pooled sources and keeps track of the ones alive. The constructor
 * builds lookup tables by mixer, channel and key from the settings; Play then finds the key, lets
 * IsSkipped decide, counts the start and hands a source its id and settings. A source reports its
 * own end through Remove, which lowers that count again, so the caps hold only while the two stay
 * paired. The music takes the same path, but its id is also kept in _BgmAudioId, which lets the
 * calls for effects pass it by.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/audio/mixer.h"
#include "foundation/sound/sound_source.h"

namespace pellido {
namespace {

constexpr float kQuietestVolume = 0.0001f;  // -80 dB
constexpr std::string_view kSourceKind = "SoundSource";

std::string_view NameOf(SoundManager::eBgm bgm) {
  using enum SoundManager::eBgm;
  return bgm == Home ? "Home" : bgm == Game ? "Game" : "None";
}

// The engine names a group by its volume parameter.
std::string VolumeParameter(const Mixer& mixer) { return "Volume_" + mixer._MixerGroup; }

}  // namespace

SoundManager::SoundManager(SoundSettings settings)
    : _MixerList(std::move(settings.mixers)),
      _ChannelList(std::move(settings.channels)),
      _AudioSegment(std::move(settings.segment)) {
  Register();
}

void SoundManager::Register() {
  std::map<std::string, AudioElement, std::less<>> elements;
  for (const Audio& each : _AudioSegment.AudioElements) {
    if (!elements.emplace(each.AudioKey, each.AudioElement).second)
      throw FatalError("The sound " + each.AudioKey + " has two settings");
  }
  for (const Mixer& mixer : _MixerList) _DicMixer.emplace(mixer._Mixer, mixer);
  for (const Channel& channel : _ChannelList) {
    (_DicChannel[channel._Channel] = channel)._Parent = &node().AddChild("Channel");
    for (const std::string& key : channel._AudipClips) {
      const auto own = elements.find(key);
      // A key without an entry of its own, such as button_click, takes the shared default: no cap
      // and at least 95 ms between starts.
      const AudioElement& element = own != elements.end() ? own->second : _AudioSegment.GlobalElement;
      _DicAudios.try_emplace(key, Audio{key, element, &AudioClip::Get(key), channel._Channel});
    }
  }
}

void SoundManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // A duplicate is already on its way out and must not react to device changes as well.
  if (IsDestroyQueued()) return;
  _AwakeTime = Time().unscaledNow;
  engine::Audio().onDeviceChanged.Connect(*this, [this] { OnDeviceChanged(); });
}

// The engine has already moved every source to the new output; the music starts over, as after any change.
void SoundManager::OnDeviceChanged() {
  Log::Info("Device was changed");
  // StopBgm resets _BgmType, so the tune is read first. With no music this asks for None, whose
  // key bgm_none is in no clip list, and the id stays 0.
  const eBgm playing = _BgmType;
  StopBgm();
  PlayBgm(playing);
}

double SoundManager::Now() const { return (Time().unscaledNow - _AwakeTime) * 1000; }

int SoundManager::Play(std::string_view audioKey) {
  const Audio* audio = GetAudio(audioKey);
  const double now = Now();
  if (!audio || IsSkipped(*audio, now)) return 0;

  // Counted before it starts: a source that cannot start gives itself back at once, and that must not leave the
  // key counted for good.
  AudioPlayback& playback = _DicPlaybacks[audio->AudioKey];
  playback.AudioKey = audio->AudioKey;
  playback.AudioStartTime = now;
  ++playback.AudioPlaybackCount;

  SoundSource& source = AddSource(audio->AudioChannel);
  const int id = GetSourceId(source);
  // Registered before it starts, because Remove finds an ending source by this id and would
  // otherwise leave the key's count raised.
  _DicSources.Add(id, &source);
  const Channel& channel = _DicChannel.at(audio->AudioChannel);
  source.Set(id, audio->AudioKey, VolumeParameter(_DicMixer.at(channel._MixerGroup)), *audio);
  source.Play();
  return id;
}

bool SoundManager::IsSkipped(const Audio& audio, double now) const {
  // Music is exempt from the limits below, so a new tune can start while the old one still fades.
  if (audio.AudioChannel == eAudioChannel::Bgm) return false;
  const Channel& channel = _DicChannel.at(audio.AudioChannel);
  const AudioElement& element = audio.AudioElement;
  if (channel._Parent->ChildCount() >= channel._MaxCount || element.MaxPlaybackCount == 0) return true;
  if (const auto found = _DicPlaybacks.find(audio.AudioKey); found != _DicPlaybacks.end()) {
    const AudioPlayback& playback = found->second;
    const bool isCapped = element.MaxPlaybackCount != AudioElement::kNoCap;
    if (isCapped && playback.AudioPlaybackCount >= element.MaxPlaybackCount) return true;
    // PlayInterval is in seconds and the clock in milliseconds: with 0.06, a start at 1000 blocks
    // the key until about 1060. The entry outlives its sounds, so this holds even after a short
    // one has ended.
    if (now - playback.AudioStartTime < element.PlayInterval * 1000) return true;
  }
  // The draw can be exactly 1, which must not silence a sound that always plays.
  return element.PlayProbability < 1 && EffectRng().Value() >= element.PlayProbability;
}

SoundSource& SoundManager::AddSource(eAudioChannel channel) {
  return Spawn<SoundSource>(*_DicChannel.at(channel)._Parent, kSourceKind);
}

int SoundManager::GetSourceId(const SoundSource& source) { return source.identity(); }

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

std::string SoundManager::BgmKey(eBgm bgm) {
  // Home gives BGM_Home and then bgm_home, the spelling the clip lists use.
  std::string key = fmt::format("BGM_{0}", NameOf(bgm));
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return key;
}

void SoundManager::PlayBgm(eBgm bgm) {
  // Asking for the tune already playing does not restart it; an id of 0 means that nothing
  // started, so the request is tried again.
  if (bgm == _BgmType && _BgmAudioId != 0) return;
  Stop(_BgmAudioId);
  _BgmType = bgm;
  _BgmAudioId = Play(BgmKey(bgm));
}

void SoundManager::StopBgm() {
  if (_BgmAudioId == 0) return;
  Stop(_BgmAudioId);
  _BgmType = eBgm::None;
  _BgmAudioId = 0;
}

void SoundManager::SetAudioMixer(eAudioMixer type, float value) {
  Mixer& mixer = _DicMixer.at(type);
  // Decibels are logarithmic: 1 gives 0 dB and 0.5 about -6 dB. The lower clamp is needed because
  // the logarithm of 0 is minus infinity.
  engine::Audio().SetDecibels(VolumeParameter(mixer), 20 * std::log10(Clamp(value, kQuietestVolume, 1.f)));
  mixer._Volume = value;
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
  // A second report for the same sound finds no entry and returns here, so the count drops once
  // per start.
  if (!source) return;
  int& count = _DicPlaybacks[source->_AudioKey].AudioPlaybackCount;
  count = std::max(0, count - 1);
  _DicSources.Remove(sourceId);
}

}  // namespace pellido
