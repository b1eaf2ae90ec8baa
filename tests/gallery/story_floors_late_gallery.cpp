// The scenes around floors 4 to 7 beside their pages (story_floors_gallery.cpp): each scene's first line in its
// speech box, and the last page with the open banner at rest in the middle of its slide.
#include "gallery/gallery.h"
#include "story/floor_play.h"
#include "story/scenario_manager.h"

namespace pellido {
namespace {

constexpr int kFirstLateScene = 7, kLastLateScene = 14;

void EndScene(GalleryGame& game) {
  ScenarioManager::getInstance().FinishScenario();
  game.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
}

// Taps the pages until the first line has typed out whole.
void SnapFirstLine(GalleryGame& game, UIScenario_FloorScript& scene) {
  for (int tap = 0; tap < 60 && !scene._TextBoxes->node().IsShown(); ++tap) {
    game.RunFor(0.5f);
    game.TapAt(kStoryPageMiddle);
  }
  game.RunFor(4);
  Snap(game, "Story" + scene.EventName() + "_Line");
}

}  // namespace

TEST(Gallery, StoryFloorsFourToSevenSpeech) {
  GalleryGame game;
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  for (int index = kFirstLateScene; index <= kLastLateScene; ++index) {
    UIScenario_FloorScript& scene = StartFloorStory(game, index);
    game.RunFor(ScenarioManager::kCoverFadeSeconds);
    SnapFirstLine(game, scene);
    EndScene(game);
  }
}

TEST(Gallery, StoryFloor7OpenBanner) {
  GalleryGame game;
  UIScenario_FloorScript& scene = StartFloorStory(game, kLastLateScene);
  Node& lastPage = *scene._ActionList.back()._Object;
  for (int tap = 0; tap < 200 && !lastPage.IsShown(); ++tap) {
    game.RunFor(0.4f);
    game.TapAt(kStoryPageMiddle);
  }
  // In for a second, then half of its rest.
  game.RunFor(UIScenario_FloorScript::kBannerSlideSeconds + UIScenario_FloorScript::kBannerRestSeconds / 2);
  Snap(game, "StoryFloor7After_OpenBanner");
}

}  // namespace pellido
