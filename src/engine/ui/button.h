// Controls that are pressed: a Button, and a Toggle that flips with each click. Their looks are the game's business.
#pragma once

#include "engine/input/touchable.h"

namespace engine {

class Button : public Touchable {
 public:
  // While pressed, this node moves by `pressedOffset` and is scaled by `pressedScale`.
  Node* face = nullptr;
  Vec2 pressedOffset;
  float pressedScale = 1;

  Signal<> onClick;
  Signal<> onPress;
  Signal<> onRelease;

  bool IsPressed() const { return isPressed_; }

 protected:
  void OnPress(Vec2 point) override;
  void OnRelease() override;
  void OnClick() override { onClick.Emit(); }
  void OnHidden() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  Vec2 restingScale_;
  bool isPressed_ = false;
};

class Toggle : public Button {
 public:
  explicit Toggle(bool isOn = false) : isOn_(isOn) {}

  Signal<bool> onChanged;

  bool IsOn() const { return isOn_; }
  // Notifies only of a change.
  void SetOn(bool isOn);

 private:
  void OnClick() override;

  bool isOn_;
};

}  // namespace engine
