// Reuse of short-lived objects: projectiles, effects, list cells.
// Despawning detaches at once, ends the object's routines, tweens and delayed calls and empties every Handle to it.
// Its memory stays valid until the scene is replaced, and it is not handed out again before the next frame.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "engine/core/app_state.h"
#include "engine/scene/node.h"

namespace engine {

class Pool {
 public:
  Component& Spawn(std::type_index type, std::string_view kind, Node& parent,
                   const std::function<Component&(Node&)>& build);
  void Despawn(Node& node);
  // Makes this frame's despawned objects available.
  void Recycle();
  void Clear();

 private:
  struct Shelf {
    std::vector<std::unique_ptr<Node>> idle;
    int componentIndex = 0;
    Vec2 position, scale;
    float rotation = 0, alpha = 1;
  };

  std::map<std::type_index, std::map<std::string, int, std::less<>>> kinds_;
  std::vector<Shelf> shelves_;
  std::vector<std::unique_ptr<Node>> despawned_;
};

// Appends a node named `kind` with a T to `parent` and shows it. A new one is made with T(args...); a reused one gets
// back the transform and alpha that it was built with and is otherwise as its last user left it. Objects built from
// different arguments need different kinds.
template <class T, class... Args>
T& Spawn(Node& parent, std::string_view kind, Args&&... args) {
  const auto build = [&](Node& node) -> Component& { return node.Add<T>(std::forward<Args>(args)...); };
  return static_cast<T&>(AppState<Pool>().Spawn(typeid(T), kind, parent, std::cref(build)));
}

// Harmless the second time. A node that did not come from the pool is destroyed.
inline void Despawn(Node& node) { AppState<Pool>().Despawn(node); }

}  // namespace engine
