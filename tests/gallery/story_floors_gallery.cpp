// The story scenes of floors 1 to 3, a picture of each page as it stands before it is turned.
#include "gallery/gallery.h"
#include "story/floor_play.h"

namespace pellido {
namespace {

void SnapEveryPage(GalleryGame& game, int index) {
  UIScenario_FloorScript& scene = StartFloorStory(game, index);
  const std::string name = "Story_" + scene.EventName();
  // The stage's cover fades off first.
  game.RunFor(ScenarioManager::kCoverFadeSeconds);
  // The last picture of a page before it turns is kept: a black fade or the closing dissolve would hide it.
  TapThroughStory(game, [&] {
    const bool ending = scene._FinishEffect && scene._FinishEffect->IsShown();
    if (ending || scene._FadeObject->IsShown()) return;
    if (const int page = ShownPage(scene); page >= 0) Snap(game, Format("{0}_Page{1}", name, page));
  });
}

}  // namespace

TEST(Gallery, StoryFloor1) {
  GalleryGame game;
  SnapEveryPage(game, 1);
  SnapEveryPage(game, 2);
}

TEST(Gallery, StoryFloor2) {
  GalleryGame game;
  SnapEveryPage(game, 3);
  SnapEveryPage(game, 4);
}

TEST(Gallery, StoryFloor3) {
  GalleryGame game;
  SnapEveryPage(game, 5);
  SnapEveryPage(game, 6);
}

}  // namespace pellido
