// Which clips exist, the channel each plays on, and how each key is varied and limited.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/engine.h"

namespace pellido {

enum class eAudioChannel { None = -1, System, Ingame, Bgm };
enum class eAudioMixer { Sfx, Bgm };

struct AudioElement {
  static constexpr int kNoCap = -1;

  float PlayProbability = 1;
  float RandomVolume = 1;       // the lowest random volume
  float RandomPitch = 0;        // semitones either way
  float PlayInterval = 0.095f;  // the shortest time between two starts
  int MaxPlaybackCount = kNoCap;
  float StartOffset = 0;  // scaled seconds before it starts
  bool Loop = false;
  float FadeInTime = 0;  // unscaled seconds, like the fade-out
  float FadeOutTime = 0;
};

struct Audio {
  std::string AudioKey;
  pellido::AudioElement AudioElement;
  const AudioClip* Clip = nullptr;
  eAudioChannel AudioChannel = eAudioChannel::None;
};

// The settings of every key: a shared default and the keys that differ from it.
struct AudioSegment {
  AudioElement GlobalElement;
  std::vector<Audio> AudioElements;  // only AudioKey and AudioElement count here
};

struct Channel {
  eAudioChannel _Channel = eAudioChannel::None;
  std::vector<std::string> _AudipClips;
  int _MaxCount = 0;  // a sound is skipped while this many of the channel's sources are alive
  eAudioMixer _MixerGroup = eAudioMixer::Sfx;
  Node* _Parent = nullptr;  // holds the live sources, so its child count is the live count
};

struct Mixer {
  eAudioMixer _Mixer = eAudioMixer::Sfx;
  std::string _MixerGroup;  // its volume parameter is "Volume_" and this
  float _Volume = 1;        // the last value set, unclamped
};

struct SoundSettings {
  std::vector<Mixer> mixers;
  std::vector<Channel> channels;  // the first that lists a clip plays it
  AudioSegment segment;
};

// Every sound of the game: the clips in assets/sound, which channel plays each, and the keys' own settings.
SoundSettings GameSoundSettings();

}  // namespace pellido
