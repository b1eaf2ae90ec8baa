// The HUD's two counters, of enemies killed and of gold found in the run. Each counts up to a changed value over
// 0.5 s, so that a burst of kills or coins reads as a rising number.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UICountResource : public Component {
 public:
  static constexpr float kCountSeconds = 0.5f;

  explicit UICountResource(Text& text) : _ElementText(text) {}

  Text& _ElementText;
  int _CurElement = 0;  // the value being counted to

 protected:
  virtual int Value() const = 0;

 private:
  void OnShown() override;
  Routine CountRoutine();
  void Show(int64_t value);

  Tween count_;
  int64_t shown_ = 0;
};

class UIKillCountResource : public UICountResource {
 public:
  using UICountResource::UICountResource;

 protected:
  int Value() const override;
};

class UIDropItemResource : public UICountResource {
 public:
  using UICountResource::UICountResource;

 protected:
  int Value() const override;
};

}  // namespace pellido
