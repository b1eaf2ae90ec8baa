// A control that tells a tap from a hold. A hold fires once, and the release after it is not a click.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UILongButton : public Component {
 public:
  static constexpr float LONGCLICK_TIME = 0.5f;

  UILongButton();

  bool _IsClick = false;
  bool _IsLongClick = false;
  Action OnEnter, OnClick, OnLongClick, OnExit;

  virtual void ButtonDown();
  virtual void ButtonUp();

 private:
  Routine Hold();

  RoutineHandle hold_;
};

class UILongButtonAnimator : public UILongButton {
 public:
  Animator* _Animator = nullptr;

  void ButtonDown() override;
};

}  // namespace pellido
