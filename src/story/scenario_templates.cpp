#include "story/scenario_templates.h"

// --- The prologue's header.

// --- The floor scenes' headers.

namespace pellido {

std::vector<ScenarioTemplate> ScenarioTemplates() {
  std::vector<ScenarioTemplate> templates(kScenarioTemplateCount);

  // --- Index 0: the prologue.

  // --- Indices 1 to 14: the floor scenes, before and after each of floors 1 to 7.

  return templates;
}

}  // namespace pellido
