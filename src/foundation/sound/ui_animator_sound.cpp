#include "foundation/sound/ui_animator_sound.h"

namespace pellido {

void UIAnimatorSound::OnCreated() {
  Animator* animator = node().Get<Animator>();
  if (!animator) return;
  animator->onEvent.Connect(*this, [this](const ClipEvent& event) {
    if (event.name == "PlayAudio") PlayAudio(event.text);
    if (event.name == "PlayBgm") PlayBgm(static_cast<SoundManager::eBgm>(event.number));
    if (event.name == "StopBgm") StopBgm();
  });
}

}  // namespace pellido
