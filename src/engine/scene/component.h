// A piece of behaviour or looks on a Node. Subclasses override the hooks they need and run routines.
// The constructor may already use node(), which is where a component builds its children.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/routine.h"

namespace engine {

class Node;

class Component : public Object {
 public:
  Node& node() const { return *node_; }

  // Runs the routine's first step now. It ends when the node is hidden; on a hidden node it never starts.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  // Scaled time. Survives hiding and StopAllRoutines; ends on despawn and destruction.
  uint64_t CallLater(float seconds, Action action);
  void CancelCall(uint64_t id);

  // Removes this component and leaves its node.
  void DestroyComponent();

 protected:
  enum class Role : uint8_t { Plain, Graphic, Touchable };

  explicit Component(Role role = Role::Plain);

  // Once, when the node joins a running scene, shown or not.
  virtual void OnCreated() {}
  // Once, after the first showing and before the next routines run.
  virtual void OnFirstRun() {}
  // Synchronously, whenever the node's inherited shown flag changes.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}

  // Every frame in the animation phase, while shown and ticking. For widgets and effects; rules belong in routines.
  virtual void OnTick() {}
  void SetTicking(bool ticking);

  // The layout pass over a canvas: OnMeasure on the way down the tree, OnLayout on the way back up.
  virtual void OnMeasure() {}
  virtual void OnLayout() {}

 private:
  friend class Node;
  friend class SceneManager;
  friend class SceneWalk;

  void Create();
  void SyncShown();
  void SyncTicking();
  void Finish();

  static inline Node* nodeUnderConstruction_ = nullptr;

  Node* node_;
  std::vector<RoutineHandle> routines_;
  int tickIndex_ = -1;
  Role role_;
  bool created_ = false;
  bool hadFirstRun_ = false;
  bool shown_ = false;
  bool ticking_ = false;
  bool finished_ = false;
};

}  // namespace engine
