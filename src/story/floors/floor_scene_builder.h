// Makes a floor scene's object on the story stage: the paper and its comic pages, one group per page, the finishing
// effect of a before-scene, and the scene's text fields found on its pages.
//   templates[1] = BuildFloorScene<UIScenario_Floor_1_Before>;
// A scene class gives `static const FloorScript& Table()` and `static std::vector<comic::Page> Pages()`.
#pragma once

#include "story/floors/comic_page.h"
#include "story/floors/floor_script.h"

namespace pellido {

// Fills the scene's groups from the pages and checks that they hold what its table plays.
void AssembleFloorScene(UIScenario_FloorScript& scene, const std::vector<comic::Page>& pages);

template <class Scene>
void BuildFloorScene(Node& parent) {
  Node& root = parent.AddChild(Scene::Table().EventName()).Fill();
  AssembleFloorScene(root.Add<Scene>(), Scene::Pages());
}

}  // namespace pellido
