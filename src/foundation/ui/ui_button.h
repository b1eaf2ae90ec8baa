// A button that clicks and vibrates before it acts. It brings the engine's Button along if its node has none.
#pragma once

#include "foundation/engine.h"

namespace pellido {

// The sound and the vibration that every control answers a touch with.
void PlayClickFeedback(bool sound = true, bool haptic = true);

class UIButton : public Component {
 public:
  UIButton() { Initialize(); }

  Button* _Button = nullptr;
  bool _IsActiveSound = true;
  bool _IsActiveHaptic = true;

  void Initialize();
  void PlayButtonClick() const { PlayClickFeedback(_IsActiveSound, _IsActiveHaptic); }

  ListenerId AddListener(Action action) { return _Button->onClick.Connect(std::move(action)); }
  void RemoveListener(ListenerId listener) { _Button->onClick.Disconnect(listener); }
  // Enables the button and leaves it with the feedback only.
  void ResetListener();
  void SetListener(Action action);

  // The child that moves while the button is held, or the button's own node when nothing does.
  Node& face() const { return _Button->face ? *_Button->face : node(); }
};

}  // namespace pellido
