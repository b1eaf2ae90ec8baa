// The root of the story stage: it makes the scene object that the scenario manager asks for, from the ordered list of
// scene templates, and counts the scene as watched.
#pragma once

#include "foundation/singleton.h"
#include "story/scenario_templates.h"

namespace pellido {

class UIScenarioPanel : public Component {
 public:
  using ScenarioTemplate = pellido::ScenarioTemplate;

  // The templates by scene index, from ScenarioTemplates(); tests may replace them.
  static std::vector<ScenarioTemplate>& Templates();
  // The builder of the story stage scene.
  static void BuildStage(Node& root);
  // The story's managers, which live with the main scene.
  static void AddManagers(Node& sceneRoot);

  UIScenarioPanel();

  std::vector<ScenarioTemplate>* _ScenarioTemplates = nullptr;
  Node* _ScenarioParent = nullptr;

 private:
  void OnFirstRun() override;
  Routine Begin();
};

}  // namespace pellido
