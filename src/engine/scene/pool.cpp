/*
 * Keeps unlinked nodes for reuse on shelves, one for each pair of component type and kind. Spawn
 * takes a node from its shelf, or builds one when the shelf is empty. Despawn puts a node on a
 * waiting list, which Recycle empties onto the shelves.
 */
#include "engine/scene/pool.h"

namespace engine {

Component& Pool::Spawn(std::type_index type, std::string_view kind, Node& parent,
                       const std::function<Component&(Node&)>& build) {
  auto& kindsOfType = kinds_[type];
  auto known = kindsOfType.find(kind);
  if (known == kindsOfType.end()) {
    known = kindsOfType.emplace(kind, static_cast<int>(shelves_.size())).first;
    shelves_.emplace_back();
  }
  const int index = known->second;

  std::unique_ptr<Node> node;
  Component* component = nullptr;
  if (shelves_[index].idle.empty()) {
    node = std::make_unique<Node>(std::string(kind));
    node->poolKind_ = index;
    // Add adopts a component after its constructor has returned, so parts which that constructor
    // added come first and the last index is the one to keep.
    component = &build(*node);
    // Building may have spawned other kinds, so the shelf is looked up only now.
    shelves_[index] = {
        {}, static_cast<int>(node->components_.size()) - 1, node->position, node->scale, node->rotation, node->alpha};
  } else {
    Shelf& shelf = shelves_[index];
    node = std::move(shelf.idle.back());
    shelf.idle.pop_back();
    // Raw pointers stay good after a despawn, so Handles may have been made from them since.
    node->InvalidateHandles();
    node->position = shelf.position;
    node->scale = shelf.scale;
    node->rotation = shelf.rotation;
    node->alpha = shelf.alpha;
    node->shownSelf_ = true;
    component = node->components_[shelf.componentIndex].get();
  }
  parent.Attach(std::move(node));
  return *component;
}

void Pool::Despawn(Node& node) {
  if (node.poolKind_ < 0) return node.Destroy();
  if (!node.parent_ || !node.IsAlive()) return;
  // The list takes ownership first, so the node outlives the calls below.
  despawned_.push_back(node.Unlink());
  node.Propagate();
  node.InvalidateHandles();
}

void Pool::Recycle() {
  for (auto& node : despawned_) shelves_[node->poolKind_].idle.push_back(std::move(node));
  despawned_.clear();
}

void Pool::Clear() {
  // Takes in nodes still waiting. The shelves stay, since kinds_ and live nodes hold their
  // indices.
  Recycle();
  // Under a parent again, so that they get their destroyed hooks like any other node.
  Node bin("Bin");
  for (Shelf& shelf : shelves_) {
    for (auto& node : std::exchange(shelf.idle, {})) bin.Attach(std::move(node));
  }
  while (bin.ChildCount() > 0) bin.Child(bin.ChildCount() - 1).Destroy();
}

}  // namespace engine
