// The first scene: the logo brightens, holds and darkens, then a cover fades off the start-up scene.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class Splash : public Component {
 public:
  Splash();

  float fadeInDuration = 0.4f;
  float showLogoDuration = 1.25f;
  float fadeOutDuration = 0.4f;

 private:
  void OnFirstRun() override;
  Routine Play();
  // Calls `show` once per physics step with the share of the phase that has passed.
  Routine Phase(float seconds, std::function<void(float)> show);

  Node& canvas_;
  Image& _Logo;
  Image& _Fade;
};

}  // namespace pellido
