// An early scene kept for reference: two pictures, then a short exchange between Pellido and the player. It plays
// only if the stage's template list holds it.
#pragma once

#include "story/scenario/prototypes/ui_scenario_1.h"

namespace pellido {

class UIScenario_2 : public UIScenarioPrototype {
 public:
  Routine ScenarioAction() override;
};

void BuildScenario2(Node& parent);

}  // namespace pellido
