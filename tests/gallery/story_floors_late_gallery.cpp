// The scenes around floors 4 to 7: every page with all its pictures, and each scene's first line in its speech box.
#include "gallery/gallery.h"
#include "story/floors/floor_script.h"
#include "story/scenario/ui_scenario_cut.h"
#include "story/scenario_manager.h"

namespace pellido {
namespace {

constexpr int kFirstLateScene = 7, kLastLateScene = 14;

UIScenario_FloorScript& StartScene(GalleryGame& game, int index) {
  ScenarioManager& story = ScenarioManager::getInstance();
  story.StartScenario(index);
  game.RunUntil([&story] { return story._IsActiveScene; });
  game.RunFor(ScenarioManager::kCoverFadeSeconds + 0.1f);
  return *Scenes().FindFirst<UIScenario_FloorScript>();
}

void EndScene(GalleryGame& game) {
  ScenarioManager::getInstance().FinishScenario();
  game.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
}

// Taps the pages until the first line has typed out whole.
void SnapFirstLine(GalleryGame& game, UIScenario_FloorScript& scene) {
  for (int tap = 0; tap < 60 && !scene._TextBoxes->node().IsShown(); ++tap) {
    game.RunFor(0.5f);
    game.TapAt({0, 200});
  }
  game.RunFor(4);
  Snap(game, "Story" + scene.EventName() + "_Line");
}

// Each page as it stands once every picture on it has faded in, without the speech area.
void SnapPages(GalleryGame& game, UIScenario_FloorScript& scene) {
  scene.StopAllRoutines();
  scene._TextBoxes->node().Hide();
  for (size_t page = 0; page < scene._ActionList.size(); ++page) {
    for (UIScenarioActionList& list : scene._ActionList) list._Object->Hide();
    UIScenarioActionList& shown = scene._ActionList[page];
    shown._Object->Show();
    for (UIScenarioAction* step : shown._Action) {
      if (auto* cut = dynamic_cast<UIScenarioCut*>(step)) cut->_Cut->alpha = 1;
    }
    game.RunFor(0.1f);
    Snap(game,
         Format("Story{0}_{1}", scene.EventName(), page < 10 ? "0" + std::to_string(page) : std::to_string(page)));
  }
}

}  // namespace

TEST(Gallery, StoryFloorsFourToSeven) {
  GalleryGame game;
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  for (int index = kFirstLateScene; index <= kLastLateScene; ++index) {
    UIScenario_FloorScript& scene = StartScene(game, index);
    SnapFirstLine(game, scene);
    SnapPages(game, scene);
    EndScene(game);
  }
}

}  // namespace pellido
