// A state machine over clips, from assets/anim/<key>.json:
//   {"states": {"Idle": <Clip>, "Hit": <Clip, with "next": "Idle">},
//    "transitions": [{"trigger": "Hit", "to": "Hit"}, {"from": "Idle", "flag": "IsAngry", "is": true, "to": "Rage"}]}
// The first state is the start. A transition without "from" leaves any state; "from" may be a list; "atEnd": true
// waits for the clip's end. Clip targets are paths below the animator's node, "" being the node itself.
// What the current state does not key is put back to rest, unless the file says "holds": true.
#pragma once

#include "engine/anim/clip.h"

namespace engine {

struct AnimatorData {
  struct Transition {
    std::vector<int> from;
    int to = 0;
    std::string trigger, flag;
    bool flagValue = true;
    bool atEnd = false;
  };

  std::vector<std::string> targets;
  std::vector<Clip> states;
  std::vector<Transition> transitions;
  bool holds = false;

  // Throws FatalError for a missing or malformed file.
  static const AnimatorData& Get(std::string_view key);
  static AnimatorData Parse(const nlohmann::ordered_json& json);
  // Throws std::invalid_argument for an unknown name.
  int StateIndex(std::string_view name) const;
};

}  // namespace engine
