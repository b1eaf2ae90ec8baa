// The story stage's scenes by index. Index 0 is the prologue; 1 to 14 are the floor scenes, in the order that the
// Floor_Scenario rows name them. Every entry is filled in scenario_templates.cpp and nowhere else.
#pragma once

#include <functional>
#include <vector>

#include "foundation/engine.h"

namespace pellido {

// Builds one scene under the given parent; its script starts once the parent is shown.
using ScenarioTemplate = std::function<void(Node& parent)>;

inline constexpr int kPrologueScenario = 0;
inline constexpr int kScenarioTemplateCount = 15;

// One entry per index; an entry without a builder stands for a scene not in the game yet.
std::vector<ScenarioTemplate> ScenarioTemplates();

}  // namespace pellido
