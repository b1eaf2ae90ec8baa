// The floor story scenes, a picture of each page as it stands before it is turned: Story_Floor1Before_Page0.png on.
// A page that holds lines is caught with its last line in the speech box; the last page of the scene after floor 7 is
// caught with the open banner at rest in the middle of its slide.
#include "gallery/gallery.h"
#include "story/floor_play.h"
#include "story/scenario_templates.h"

namespace pellido {
namespace {

// The banner's page waits for no tap: it is caught in the middle of the banner's rest, and the scene then ends by
// itself.
void SnapBannerPage(GalleryGame& game, UIScenario_FloorScript& scene, const std::string& name, int page) {
  const Node& banner = scene._ActionList.at(page)._Action.at(0)->node().Child(0);
  game.RunUntil([&] { return banner.position.x >= 0; });
  game.RunFor(UIScenario_FloorScript::kBannerRestSeconds / 2);
  Snap(game, Format("{0}_Page{1}", name, page));
  game.RunUntil([] { return !Stories()._IsAction; });
}

void SnapEveryPage(GalleryGame& game, int index) {
  UIScenario_FloorScript& scene = StartFloorStory(game, index);
  const std::string name = "Story_" + scene.EventName();
  const int bannerPage = scene.Script().EndsOnBanner() ? static_cast<int>(scene._ActionList.size()) - 1 : -1;
  // The stage's cover fades off first.
  game.RunFor(ScenarioManager::kCoverFadeSeconds);
  // The last picture of a page before it turns is kept: a black fade or the closing dissolve would hide it.
  TapThroughStory(game, [&] {
    const bool ending = scene._FinishEffect && scene._FinishEffect->IsShown();
    if (ending || scene._FadeObject->IsShown()) return;
    const int page = ShownPage(scene);
    if (page >= 0 && page == bannerPage) return SnapBannerPage(game, scene, name, page);
    if (page >= 0) Snap(game, Format("{0}_Page{1}", name, page));
  });
}

// Both scenes of the floor: before its run, at index 2 × floor − 1, and after it.
void SnapFloor(int floor) {
  const std::vector<ScenarioTemplate> templates = ScenarioTemplates();
  const int before = floor * 2 - 1, after = floor * 2;
  if (!templates.at(before) && !templates.at(after)) GTEST_SKIP() << "floor " << floor << " has no story yet";
  GalleryGame game;
  GameDataManager::getInstance()._SaveData.Nickname = "Juno";
  for (const int index : {before, after}) {
    if (templates.at(index)) SnapEveryPage(game, index);
  }
}

}  // namespace

TEST(Gallery, StoryFloor1) { SnapFloor(1); }
TEST(Gallery, StoryFloor2) { SnapFloor(2); }
TEST(Gallery, StoryFloor3) { SnapFloor(3); }
TEST(Gallery, StoryFloor4) { SnapFloor(4); }
TEST(Gallery, StoryFloor5) { SnapFloor(5); }
TEST(Gallery, StoryFloor6) { SnapFloor(6); }
TEST(Gallery, StoryFloor7) { SnapFloor(7); }

}  // namespace pellido
