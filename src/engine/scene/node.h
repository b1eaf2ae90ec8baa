// One object of a scene: a transform, a rectangle, ordered children and components.
// Detaching is immediate and freeing waits for the frame's end, so a raw pointer is safe within a frame and between
// parts of one object. Anything else that is kept is a Handle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Screens are laid out on this canvas, with the origin in its centre and y up.
inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr Rect kCanvasRect = Rect::Around({}, kCanvasSize);

// Fractions of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class Node final : public Object {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  std::string name;

  // The pivot's offset from the anchor point in the parent's rectangle. World nodes have no rectangle, so for them
  // this is the plain local position.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  Vec2 size;  // added to the span between the anchors
  Vec2 pivot = Anchor::Centre;
  Vec2 anchorMin = Anchor::Centre;
  Vec2 anchorMax = Anchor::Centre;

  // Every node is a group: these combine down the tree.
  float alpha = 1;
  bool interactable = true;  // when false, controls below still swallow touches but do not react
  bool blocksInput = true;   // when false, touches pass through everything below
  bool clipsChildren = false;
  // Higher orders draw, and are touched, above lower ones; equal orders follow the tree. Unset inherits.
  std::optional<int> sortingOrder;

  bool ignoresLayout = false;

  // --- Placing. Each returns the node, so that calls chain.
  Node& At(Vec2 newPosition);
  Node& Sized(Vec2 newSize);
  Node& Scaled(float factor);
  // Puts anchor and pivot on one point: Place(Anchor::Top, {0, -20}, size) hangs 20 below the parent's top edge.
  Node& Place(Vec2 anchor, Vec2 offset, Vec2 newSize);
  // Fills the parent, less the insets.
  Node& Fill(Edges insets = {});
  // A child in the parent's centre, of no size unless given.
  Node& AddChild(std::string childName, Vec2 childPosition = {}, Vec2 childSize = {});
  // A child that is the root of a 1080 x 1920 screen-space tree, drawn above the world.
  Node& AddCanvas(std::string childName, int order = 0);
  bool IsCanvas() const { return isCanvas_; }

  // --- Geometry. Below a canvas, "world" means canvas coordinates.
  Vec2 Size() const;
  Rect LocalRect() const;  // around the pivot
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 LocalPosition() const { return AnchorPoint() + position; }  // from the parent's pivot
  Affine LocalTransform() const { return Affine::From(LocalPosition(), rotation, scale); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldRotation() const;
  void SetWorldRotation(float degrees) { rotation += degrees - WorldRotation(); }
  Vec2 WorldScale() const;
  Vec2 Up() const { return DirectionOf(WorldRotation()); }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }
  // Brings every layout and self-sizing text from here down up to date now, rather than at the frame's end.
  void RebuildLayout();

  // --- Showing.
  Node& SetShown(bool shown);
  Node& Show() { return SetShown(true); }
  Node& Hide() { return SetShown(false); }
  bool IsShownSelf() const { return shownSelf_; }
  bool IsShown() const { return shown_; }  // this node and all above it, in a running scene
  bool IsInteractable() const { return interactable && (!parent_ || parent_->IsInteractable()); }

  // --- Tree. Hidden children count.
  Node* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A snapshot: the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void MoveToFront();               // last among its siblings, so drawn above them
  // Appends to the new parent, keeping world position, rotation and scale unless told otherwise.
  void SetParent(Node& newParent, bool keepWorld = true);
  bool IsWithin(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsWithin(ancestor)); }
  // The first descendant, depth first, matching a path such as "Window/Close". Levels may be skipped.
  Node* Find(std::string_view path) const;
  std::vector<Node*> FindAll(std::string_view path) const;
  std::string Path() const;

  void Destroy();

  // --- Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component::nodeUnderConstruction_ = this;
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component));
    return *component;
  }
  // The first component of this type, in the order they were added. Each node remembers what it found.
  template <class T>
  T* Get() const {
    const std::type_info* type = &typeid(T);
    for (const Found& found : found_) {
      if (found.type == type) return static_cast<T*>(found.component);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
      if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    if (remembersLookups) found_.push_back({type, const_cast<void*>(static_cast<const void*>(match))});
    return match;
  }
  // Off, Get searches every time, which finds the same: a test plays one seed both ways to show it.
  static inline bool remembersLookups = true;
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  // From this node down, in tree order.
  template <class T>
  std::vector<T*> GetAll(bool includeHidden = true) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(includeHidden)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

 private:
  friend class Component;
  friend class Pool;
  friend class SceneManager;
  friend class SceneWalk;

  Vec2 AnchorPoint() const;
  void Adopt(std::unique_ptr<Component> component);
  void Remove(Component& component);
  void Attach(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Unlink();
  void Propagate();
  void UpdateFlags(std::vector<Component*>& affected);
  std::vector<Component*> ComponentsBelow(bool includeHidden) const;
  void InvalidateHandles();
  template <class Visit>
  void ForSubtree(Visit&& visit);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // What Get found for each type asked for, none included, until the components change: a crowd asks every frame,
  // and a cast that fails costs a walk through the type's bases.
  struct Found {
    const std::type_info* type;
    void* component;
  };
  mutable std::vector<Found> found_;
  int poolKind_ = -1;
  bool shownSelf_ = true;
  bool shown_ = false;
  bool running_ = false;
  bool isCanvas_ = false;
};

}  // namespace engine
