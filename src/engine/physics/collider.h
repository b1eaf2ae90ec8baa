// A circle or capsule that follows its node's position, rotation and scale while the node is shown.
// Solid colliders push each other apart by mass; a trigger only reports what it touches. Nodes are moved directly.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/node.h"

namespace engine {

class Collider;

// Enter comes in the first step of a contact, also for a collider that is spawned or reused overlapping; Stay comes
// in every later step, moving or not. A callback may despawn anything.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

// A bit set. The game gives the bits their meaning, and uses them as its tags.
using Layers = uint32_t;
inline constexpr Layers kAllLayers = ~Layers{0};

class Collider : public Component {
 public:
  explicit Collider(float circleRadius = 0.5f) : radius(circleRadius) {}

  float radius;
  // Above twice the radius, this makes a capsule along the node's up direction, end caps included.
  float length = 0;
  Vec2 offset;
  bool isTrigger = false;
  float mass = 1;  // 0 is immovable
  bool enabled = true;

  Layers layer = 1;
  // Two solids push each other when each has the other's layer here.
  Layers pushesWith = kAllLayers;
  // The listener hears of contacts with these layers only; the fewer, the cheaper the step.
  Layers listensTo = kAllLayers;
  ContactListener* listener = nullptr;
  // Whom this collider stands for, so that a contact needs no search.
  Component* owner = nullptr;
  // The node that is pushed, when that is an ancestor rather than the collider's own.
  Node* body = nullptr;

  Shape WorldShape() const { return ShapeUnder(node().WorldTransform()); }

 private:
  friend class PhysicsWorld;

  void OnShown() override;
  void OnHidden() override;
  Shape ShapeUnder(const Affine& transform) const;

  int slot_ = -1;
  uint32_t serial_ = 0;  // new at every showing, which is what makes a reused collider enter again
};

}  // namespace engine
