/*
 * Connects once to the node's Animator and turns its named clip events into sound calls; without
 * an Animator, Listen changes nothing and can be repeated.
 */
#include "foundation/sound/ui_animator_sound.h"

namespace pellido {

void UIAnimatorSound::Listen() {
  Animator* animator = node().Get<Animator>();
  if (isListening_ || !animator) return;
  isListening_ = true;
  animator->onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "PlayAudio") PlayAudio(event.text);
    if (event.name == "PlayBgm") PlayBgm(static_cast<SoundManager::eBgm>(event.number));
    if (event.name == "StopBgm") StopBgm();
  });
}

}  // namespace pellido
