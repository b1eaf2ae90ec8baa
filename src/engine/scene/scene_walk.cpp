/*
 * Walks the tree from the root, passing each node's inherited state down by value, so that
 * siblings do not affect one another. The list comes out in tree order and is then sorted.
 */
#include "engine/scene/scene_walk.h"

#include <tuple>

#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// How far badges and glows may stick out of a list cell that is skipped for being scrolled away.
constexpr float kOverhang = 300;

}  // namespace

std::vector<Placed> SceneWalk::Collect(Component::Role role) {
  std::vector<Placed> found;
  Visit(Scenes().Root(), {}, role, found);
  // World entries come before canvas ones, then lower orders before higher. The sort is stable, so
  // equals keep their tree order.
  std::stable_sort(found.begin(), found.end(), [](const Placed& a, const Placed& b) {
    return std::tie(a.onCanvas, a.order) < std::tie(b.onCanvas, b.order);
  });
  return found;
}

void SceneWalk::Visit(const Node& node, Placed inherited, Component::Role role, std::vector<Placed>& found) {
  if (!node.shown_ || (role == Component::Role::Graphic ? node.alpha <= 0 : !node.blocksInput)) return;
  // A canvas drops its ancestors' transform and starts its own coordinates.
  inherited.transform = node.isCanvas_ ? node.LocalTransform() : inherited.transform * node.LocalTransform();
  inherited.onCanvas |= node.isCanvas_;
  inherited.alpha *= node.alpha;
  inherited.order = node.sortingOrder.value_or(inherited.order);

  // Direct children of a clipping node are exempt, as they may hold the cells. The root's clip is
  // still kCanvasRect, so its null parent is not reached.
  const bool isListCell =
      inherited.clip != kCanvasRect && !node.parent_->clipsChildren && node.size.x > 0 && node.size.y > 0;
  if (isListCell && !inherited.transform.Bounds(node.LocalRect()).Grown(kOverhang).Overlaps(inherited.clip)) return;

  for (const auto& component : node.components_) {
    if (component->role_ != role) continue;
    found.push_back(inherited);
    found.back().component = component.get();
  }
  // Narrowed after the node's own components were listed, so it clips just its children.
  if (node.clipsChildren) inherited.clip = inherited.clip.Intersection(inherited.transform.Bounds(node.LocalRect()));
  for (const auto& child : node.children_) Visit(*child, inherited, role, found);
}

}  // namespace engine
