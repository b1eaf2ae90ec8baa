/*
 * Brings up a lobby with a save past the prologue, then puts a test's scene into the template list
 * and starts it through the ordinary scenario manager. The constructor returns only once that
 * manager is initialised and the lobby has settled, so Play can start a scene at once. Play and
 * WaitForTheEnd run the driver until the scene is active or the story scene is unloaded.
 */
#include "story/scene_stage.h"

#include "backend/sdk_manager.h"
#include "story/ui_scenario_panel.h"
#include "support/fake_services.h"

namespace pellido {

SceneStage::SceneStage(Driver& driverToUse)
    : driver(driverToUse),
      lobby(
          driverToUse,
          [] {
            GameDataManager& save = GameDataManager::getInstance();
            save._SaveData.ClearedWave = 1005;
            save._TutorialData.PrologLevel = 6;
          },
          true),
      story(ScenarioManager::getInstance()) {
  if (!SDKManager::FindInstance()) Scenes().PersistentRoot().AddChild("SDKManager").Add<SDKManager>();
  driver.RunUntil([this] { return story._IsInitialize; });
  lobby.Settle();
}

void SceneStage::Play(ScenarioTemplate build) {
  std::vector<ScenarioTemplate>& templates = UIScenarioPanel::Templates();
  // Grows a short list to two entries but never cuts a longer one, whose other scenes stay in
  // place.
  templates.resize(std::max<size_t>(templates.size(), kTestScene + 1));
  templates[kTestScene] = std::move(build);
  story.StartScenario(kTestScene);
  driver.RunUntil([this] { return story._IsActiveScene; });
}

void SceneStage::WaitForTheEnd() {
  driver.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
}

void SceneStage::LongPress(float seconds) {
  driver.Press(kPage);
  driver.RunFor(seconds);
  driver.Release();
}

std::vector<std::string> SceneStage::StoryEvents() const {
  std::vector<std::string> events;
  for (const auto& [name, value] : fakes::FakeServices().gameAnalytics->designEvents) {
    if (name.starts_with("Scenario:")) events.push_back(name);
  }
  return events;
}

}  // namespace pellido
