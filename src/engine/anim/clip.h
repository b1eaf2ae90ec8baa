// Keyframed motion, shared by skeletons and animators. In JSON:
//   {"duration": 1, "loop": true,
//    "keys": {"head": {"y": [[0, 0], [0.5, 8, "OutBack"], [1, 0]], "sprite": [[0, "eyes_open"]], "alpha": 0.5}},
//    "events": [[0.5, "Step", "left"]]}
// A key is [time, value, ease into it]; the ease is InOutSine unless named. A bare value holds throughout.
// x, y and rotation are added to the resting pose and the scales multiply it; alpha, flash, shown (0 or 1), width,
// height and sprite replace it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Flash, Shown, Width, Height, Sprite };

struct Channel {
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::InOutSine;
    std::string sprite;
  };

  int target = 0;  // an index into the owner's list of target names
  Property property = Property::X;
  std::vector<Key> keys;

  float ValueAt(float time) const;
  // The last key at or before the time, else the first.
  const Key& KeyAt(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string text;  // the argument, whichever kind it is
  int number = 0;
};

struct Clip {
  std::string name;
  float duration = 0;  // by default up to the last key or event
  bool loops = false;
  std::vector<Channel> channels;
  std::vector<ClipEvent> events;

  // Target names that are new are appended to `targets`.
  static Clip Parse(std::string name, const nlohmann::ordered_json& json, std::vector<std::string>& targets);

  float TimeWithin(float elapsed, bool looping) const;
  // The events in [from, to) of elapsed time; a clip that does not loop includes those at its very end.
  std::vector<const ClipEvent*> EventsBetween(float from, float to, bool looping) const;
};

}  // namespace engine
