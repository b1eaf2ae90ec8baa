// One text slot of a scene: a field that a scene types or shows from its text-table key.
#pragma once

#include "foundation/engine.h"

namespace pellido {

struct UIScenarioText {
  int _Index = 0;         // the slot's number within its scene
  float _Duration = 1;    // typing time in seconds
  Text* _Text = nullptr;  // the field, a part of the scene
  std::string _Local;     // the text-table key
};

}  // namespace pellido
