// An effect that goes back to the pool by itself, `_Time` seconds after each showing.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class EffectDestory : public Component {
 public:
  explicit EffectDestory(float seconds = 1) : _Time(seconds) {}

  float _Time;

  void Destory() { Despawn(node()); }

 protected:
  void OnShown() override {
    CallLater(_Time, [this] { Destory(); });
  }
};

}  // namespace pellido
