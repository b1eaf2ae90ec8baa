/*
 * Puts one story scene on the stage. On its first run the panel sets portrait and the frame rate,
 * takes the scene index from ScenarioManager, lets the template at that index fill a holder,
 * records the scene as watched and then tells the manager to start it.
 */
#include "story/ui_scenario_panel.h"

#include "foundation/save/game_data_manager.h"
#include "story/scenario_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {

namespace {

struct TemplateList {
  std::vector<ScenarioTemplate> templates = ScenarioTemplates();
};

}  // namespace

std::vector<UIScenarioPanel::ScenarioTemplate>& UIScenarioPanel::Templates() {
  return AppState<TemplateList>().templates;
}

void UIScenarioPanel::BuildStage(Node& root) {
  Node& canvas = root.AddCanvas("ScenarioCanvas", CanvasOrder::StoryStage);
  // Pictures take no touches: without this, a tap on a story page would reach the lobby below.
  canvas.AddChild("Blocker").Fill().Add<Blocker>();
  canvas.AddChild("Stage").Fill().Add<UIScenarioPanel>();
}

void UIScenarioPanel::AddManagers(Node& sceneRoot) {
  sceneRoot.AddChild("TutorialManager").Add<TutorialManager>();
  sceneRoot.AddChild("ScenarioManager").Add<ScenarioManager>();
}

UIScenarioPanel::UIScenarioPanel() {
  node().Fill();
  _ScenarioParent = &node().AddChild("Scenario").Fill();
  _ScenarioTemplates = &Templates();
}

void UIScenarioPanel::OnFirstRun() { Start(Begin()); }

Routine UIScenarioPanel::Begin() {
  App::Current().orientation = App::Orientation::Portrait;
  App::Current().targetFrameRate = kFrameRate;
  co_await Until([this] { return _ScenarioParent && _ScenarioTemplates; });
  ScenarioManager& manager = ScenarioManager::getInstance();
  const int index = manager._CurrentScenarioIndex;
  // A negative index, one past the end and an empty template all end the scenario at once, before
  // anything is built or counted as watched.
  if (index < 0 || index >= static_cast<int>(_ScenarioTemplates->size()) || !(*_ScenarioTemplates)[index]) {
    manager.FinishScenario();
    co_return;
  }
  Node& holder = _ScenarioParent->AddChild("Scene" + std::to_string(index)).Fill();
  // Hidden until the template has filled it, so a half-built scene never shows. The manager starts
  // the scene last, when its objects exist.
  holder.Hide();
  (*_ScenarioTemplates)[index](holder);
  holder.Show();
  GameDataManager::getInstance().AddWatchedFloorScenarios(index);
  manager.StartScenarioScene();
}

}  // namespace pellido
