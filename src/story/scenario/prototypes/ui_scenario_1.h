// Early scenes kept for reference. They play only if the stage's template list holds them.
#pragma once

#include "story/scenario/ui_scenario.h"
#include "story/scenario/ui_scenario_action.h"
#include "story/scenario/ui_scenario_text_boxes.h"

namespace pellido {

// What the two early picture scenes share: steps, the objects that show them, and a speech area.
class UIScenarioPrototype : public UIScenario {
 public:
  UIScenarioTextBoxes* _TextBox = nullptr;
  std::vector<UIScenarioAction*> _ActionBoxList;
  std::vector<Node*> _ScenarioObjectList;

  // Hides every object of the list.
  void ResetScenario();
};

// Three pages of pictures, the last one shaken.
class UIScenario_1 : public UIScenarioPrototype {
 public:
  static constexpr float kShakePower = 1, kShakeSeconds = 0.5f;

  Routine ScenarioAction() override;
};

// Builds it under the parent with its pictures.
void BuildScenario1(Node& parent);

}  // namespace pellido
