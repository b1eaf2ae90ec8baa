// Lets the clips of the node's Animator make sound, through the events "PlayAudio" (a key), "PlayBgm" (an eBgm
// number) and "StopBgm".
#pragma once

#include "foundation/sound/sound_manager.h"

namespace pellido {

class UIAnimatorSound : public Component {
 public:
  void PlayAudio(std::string_view audioKey) const { SoundManager::getInstance().Play(audioKey); }
  void PlayBgm(SoundManager::eBgm bgmKey) const { SoundManager::getInstance().PlayBgm(bgmKey); }
  void StopBgm() const { SoundManager::getInstance().StopBgm(); }

 private:
  // The Animator may be added after this component, so the second chance comes before the first frame's clips.
  void OnCreated() override { Listen(); }
  void OnFirstRun() override { Listen(); }
  void Listen();

  bool isListening_ = false;
};

}  // namespace pellido
