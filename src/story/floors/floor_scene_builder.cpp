/*
 * Builds a floor scene's nodes from its table and its comic pages, and stops with a FatalError
 * where the two disagree. Page i serves row i throughout, so the groups pushed to _ActionList line
 * up with the rows that PlayRow later plays by the same index.
 */
#include "story/floors/floor_scene_builder.h"

namespace pellido {

void AssembleFloorScene(UIScenario_FloorScript& scene, const std::vector<comic::Page>& pages) {
  const FloorScript& table = scene.Script();
  const std::string name = table.EventName();
  if (pages.size() != table.rows.size()) {
    throw FatalError(Format("{0}: {1} pages for {2} rows", name, pages.size(), table.rows.size()));
  }
  Node& root = scene.node();
  // The pages lie on the paper, so that the paper's dissolve at a before-scene's end takes them along.
  Node& paper = comic::AddPaper(root);
  paper.SetSiblingIndex(0);
  scene._Pages->SetParent(paper, false);
  for (size_t i = 0; i < pages.size(); ++i) {
    comic::ComposedPage page = comic::ComposePage(*scene._Pages, pages[i], static_cast<int>(i));
    // A row that plays PlayAction(2) needs three pictures; fewer would make PlayStep's lookup
    // throw in mid-scene.
    if (static_cast<int>(page.steps.size()) < table.LeastSteps(static_cast<int>(i))) {
      throw FatalError(Format("{0}: page {1} has {2} pictures, its row plays {3}", name, i, page.steps.size(),
                              table.LeastSteps(static_cast<int>(i))));
    }
    scene._ActionList.push_back({page.page, std::move(page.steps)});
  }
  // An after-scene gets neither pointer here, and Ending then skips the fade.
  if (table.kind == eFloorSceneKind::Before) {
    scene._Background = &paper;
    scene._FinishEffect = &comic::AddFinishEffect(root);
    scene._FinishEffect->SetSiblingIndex(1);
  }
  for (auto& [line, field] : scene.TextFields()) {
    const Node* holder = root.Find("Text_" + std::to_string(line));
    *field = holder ? holder->Get<Text>() : nullptr;
    if (!*field) throw FatalError(Format("{0}: no page writes line {1}", name, line));
  }
}

}  // namespace pellido
