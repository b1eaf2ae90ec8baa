/*
 * Keeps the scene tree: nodes own their children and components, and place themselves by anchors
 * relative to the parent. Changes to the tree go through Attach, Unlink and Propagate, which
 * recompute the inherited running and shown flags and then let the affected components run their
 * hooks. Hooks may change the tree again, so the component walks that run hooks use snapshots, and
 * what is destroyed is parked with the scene manager instead of being freed on the spot.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace engine {

template <class Visit>
void Node::ForSubtree(Visit&& visit) {
  visit(*this);
  for (const auto& child : children_) child->ForSubtree(visit);
}

Node& Node::At(Vec2 newPosition) {
  position = newPosition;
  return *this;
}

Node& Node::Sized(Vec2 newSize) {
  size = newSize;
  return *this;
}

Node& Node::Scaled(float factor) {
  scale = {factor, factor};
  return *this;
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 newSize) {
  // With the pivot on the anchor, a zero offset puts a corner against the same corner of the
  // parent.
  anchorMin = anchorMax = pivot = anchor;
  return At(offset).Sized(newSize);
}

Node& Node::Fill(Edges insets) {
  anchorMin = Anchor::BottomLeft;
  anchorMax = Anchor::TopRight;
  // When anchors span the parent, size is what is added to the parent's. Insets of 10 left and 20
  // right give -30, so a parent 100 wide leaves 70. With a pivot of 0.5, x becomes 10 - 15 = -5.
  size = {-insets.left - insets.right, -insets.top - insets.bottom};
  // Uses the pivot as it is now; changing it afterwards shifts the node off its insets.
  return At(Vec2{insets.left, insets.bottom} + size * pivot);
}

Node& Node::AddChild(std::string childName, Vec2 childPosition, Vec2 childSize) {
  auto child = std::make_unique<Node>(std::move(childName));
  Node& added = child->At(childPosition).Sized(childSize);
  Attach(std::move(child));
  return added;
}

Node& Node::AddCanvas(std::string childName, int order) {
  Node& canvas = AddChild(std::move(childName), {}, kCanvasSize);
  canvas.isCanvas_ = true;
  canvas.sortingOrder = order;
  Scenes().canvases_.emplace_back(canvas);
  return canvas;
}

Vec2 Node::Size() const {
  if (anchorMin == anchorMax || !parent_) return size;
  return size + parent_->Size() * (anchorMax - anchorMin);
}

Rect Node::LocalRect() const {
  const Vec2 extent = Size();
  return {-extent * pivot, extent - extent * pivot};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, an anchor at 1 lies at
  // 0.5 * 200 = 100.
  const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
  return fraction == Vec2{} ? fraction : parent_->Size() * fraction;
}

Affine Node::WorldTransform() const {
  // A canvas starts a space of its own, so its parent's transform is left out.
  return parent_ && !isCanvas_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
  Vec2 point = LocalPosition();
  // Carries one point up the tree instead of multiplying whole transforms, and stops at a canvas
  // as WorldTransform does.
  for (const Node* node = this; node->parent_ && !node->isCanvas_;) {
    node = node->parent_;
    point = node->LocalTransform().Point(point);
  }
  return point;
}

void Node::SetWorldPosition(Vec2 world) { position = (parent_ ? parent_->ToLocal(world) : world) - AnchorPoint(); }

float Node::WorldRotation() const { return rotation + (parent_ && !isCanvas_ ? parent_->WorldRotation() : 0); }

Vec2 Node::WorldScale() const { return parent_ && !isCanvas_ ? parent_->WorldScale() * scale : scale; }

void Node::RebuildLayout() {
  for (const auto& component : components_) component->OnMeasure();
  for (const auto& child : children_) {
    if (child->shownSelf_) child->RebuildLayout();
  }
  for (const auto& component : components_) component->OnLayout();
}

Node& Node::SetShown(bool shown) {
  if (std::exchange(shownSelf_, shown) != shown) Propagate();
  return *this;
}

// Flags settle for the whole subtree before any hook runs, so a hook never sees a half-shown tree.
void Node::Propagate() {
  // Gathered first, since hooks may add or remove components and children while these loops run.
  std::vector<Component*> affected;
  UpdateFlags(affected);
  for (Component* component : affected) component->Create();
  for (Component* component : affected) component->SyncShown();
}

void Node::UpdateFlags(std::vector<Component*>& affected) {
  // Once running, a node stays so when it is unlinked; Destroy is what clears the flag here.
  const bool running = running_ || (parent_ && parent_->running_);
  const bool shown = shownSelf_ && parent_ && parent_->shown_;
  // Children derive their flags from these two, so when neither changes the subtree below needs no
  // visit.
  if (running == running_ && shown == shown_) return;
  running_ = running;
  shown_ = shown;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateFlags(affected);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  // Searches from the back, which finds a newly added child at the first step.
  int index = parent_->ChildCount() - 1;
  while (parent_->children_[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  Node* const owner = parent_;
  if (!owner) return;
  auto self = Unlink();
  // The index counts places after the node has been taken out: moving A to 1 in A, B, C gives B,
  // A, C.
  owner->children_.insert(owner->children_.begin() + Clamp(index, 0, owner->ChildCount()), std::move(self));
  // Set directly, without Propagate, because the parent is the same and no hook needs to run.
  parent_ = owner;
}

void Node::MoveToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::SetParent(Node& newParent, bool keepWorld) {
  // Moving a node under its own descendant would cut both off from the tree in a loop.
  if (!parent_ || newParent.IsWithin(*this)) return;
  if (keepWorld) {
    const Vec2 world = WorldPosition(), worldScale = WorldScale(), parentScale = newParent.WorldScale();
    rotation = WorldRotation() - newParent.WorldRotation();
    // A node with world scale 2 under a parent with scale 4 gets 0.5. A parent scale of zero
    // cannot be divided out, so the old scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) scale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y};
    // SetWorldPosition works through parent_, so the new parent is put in for that one call. The
    // old one must be back before Unlink, which looks the node up in its list.
    Node* const oldParent = std::exchange(parent_, &newParent);
    SetWorldPosition(world);
    parent_ = oldParent;
  }
  // Flags are recomputed once, in the new place, so a move between two shown parents runs no hide
  // or show hooks.
  newParent.Attach(Unlink());
}

void Node::Attach(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.emplace_back(std::move(child))->Propagate();
}

std::unique_ptr<Node> Node::Unlink() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // The caller receives ownership; dropping the result deletes the node and its subtree.
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

std::vector<Node*> Node::FindAll(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<Node*> found;
  for (const auto& child : children_) {
    const bool matches = child->name == path.substr(0, slash);
    if (matches && slash == path.npos) found.push_back(child.get());
    // After a matching name the rest of the path is sought at any depth below, so "A/C" also finds
    // a C inside A's child B. Otherwise the whole path is tried further down.
    const std::vector<Node*> below = child->FindAll(matches && slash != path.npos ? path.substr(slash + 1) : path);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

Node* Node::Find(std::string_view path) const {
  const std::vector<Node*> found = FindAll(path);
  return found.empty() ? nullptr : found.front();
}

// The root's name is left out: a node B in A under the root gives "A/B".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

void Node::Destroy() {
  if (!parent_ || !IsAlive()) return;
  // Parking the node keeps it and its components in memory while the hooks below still run.
  Scenes().destroyed_.push_back(Unlink());
  // With no parent the subtree now counts as hidden, so OnHidden comes before OnDestroyed.
  Propagate();
  for (Component* component : ComponentsBelow(true)) component->Finish();
  ForSubtree([](Node& node) {
    node.running_ = false;
    node.Retire();
    for (const auto& component : node.components_) component->Retire();
  });
}

void Node::InvalidateHandles() {
  ForSubtree([](Node& node) {
    node.Renew();
    for (const auto& component : node.components_) component->Renew();
  });
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  found_.clear();
  // Outside a running scene the component waits for Propagate to create it.
  if (!running_) return;
  added.Create();
  added.SyncShown();
}

void Node::Remove(Component& component) {
  const auto place =
      std::find_if(components_.begin(), components_.end(), [&](const auto& each) { return each.get() == &component; });
  if (place == components_.end()) return;
  // A component may be removing itself from one of its own methods, so it must outlive this call.
  Scenes().destroyed_.push_back(std::move(*place));
  components_.erase(place);
  found_.clear();
  component.Finish();
  component.Retire();
}

std::vector<Component*> Node::ComponentsBelow(bool includeHidden) const {
  std::vector<Component*> found;
  const_cast<Node*>(this)->ForSubtree([&](const Node& node) {
    // Shown is inherited, so the children of a hidden node are left out by the same test.
    if (!includeHidden && !node.shown_) return;
    for (const auto& component : node.components_) found.push_back(component.get());
  });
  return found;
}

}  // namespace engine
