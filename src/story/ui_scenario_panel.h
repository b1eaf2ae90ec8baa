// The root of the story stage: it makes the scene object that the scenario manager asks for, from the ordered list of
// scene templates, and counts the scene as watched.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class UIScenarioPanel : public Component {
 public:
  // Builds one story scene under the given parent; its script starts as soon as it is shown.
  using ScenarioTemplate = std::function<void(Node& parent)>;

  // The templates by scene index. Index 0 is the prologue.
  static std::vector<ScenarioTemplate>& Templates();
  static bool HasTemplate(int index) { return index >= 0 && index < static_cast<int>(Templates().size()); }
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
