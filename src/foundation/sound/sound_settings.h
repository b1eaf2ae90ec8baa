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
  float StartOffset = 0;
  bool Loop = false;
  float FadeInTime = 0;
  float FadeOutTime = 0;
};

struct Audio {
  std::string AudioKey;
  pellido::AudioElement AudioElement;
  const AudioClip* Clip = nullptr;
  eAudioChannel AudioChannel = eAudioChannel::None;
};

struct AudioSegment {
  AudioElement GlobalElement;  // for every clip without its own
  std::vector<Audio> AudioElements;
};

struct Channel {
  eAudioChannel _Channel = eAudioChannel::None;
  std::vector<std::string> _AudipClips;
  int _MaxCount = 0;
  eAudioMixer _MixerGroup = eAudioMixer::Sfx;
  Node* _Parent = nullptr;  // holds the live sources
};

struct SoundSettings {
  std::vector<Channel> channels;  // the first that lists a clip plays it
  AudioSegment segment;
};

SoundSettings GameSoundSettings();

}  // namespace pellido
