// The bases of managers that exist once: bound to a scene, or kept across scene loads.
// The instance is remembered per App, so every test starts without one.
#pragma once

#include "foundation/engine.h"
#include "foundation/scene_ids.h"

namespace pellido {

template <class T>
struct InstanceOf {
  Handle<T> instance;
  bool isQuitting = false;
};

template <class T>
class Singleton : public Component {
 public:
  // The cached instance, else the first shown one in the loaded scenes, else a new one that outlives scene loads.
  static T& getInstance() {
    if (T* existing = FindInstance()) return *existing;
    T& made = Scenes().PersistentRoot().AddChild("Singleton").Add<T>();
    AppState<InstanceOf<T>>().instance = made;
    return made;
  }

  // For callers that may run while the manager's scene is not loaded: never creates one.
  static T* FindInstance() {
    Handle<T>& cached = AppState<InstanceOf<T>>().instance;
    if (!cached) cached = Scenes().FindFirst<T>();
    return cached.Get();
  }

  static bool IsInstanced() { return static_cast<bool>(AppState<InstanceOf<T>>().instance); }
};

template <class T>
class SingletonPersistent : public Component {
 public:
  static constexpr std::string_view kDuplicateName = "ManagerDestroying";

  bool _isDestroyInSplash = false;

  // Throws before the start-up scene has created the manager.
  static T& getInstance() { return *AppState<InstanceOf<T>>().instance; }
  static T* FindInstance() { return AppState<InstanceOf<T>>().instance.Get(); }

  bool IsDestroyQueued() const { return node().name == kDuplicateName; }

 protected:
  // An override calls this first, and stops if IsDestroyQueued.
  void OnCreated() override {
    if (FindInstance()) {
      node().name = kDuplicateName;
      node().Destroy();
      return;
    }
    AppState<InstanceOf<T>>().instance = static_cast<T*>(this);
    Scenes().KeepAcrossScenes(node());
    if (!_isDestroyInSplash) return;
    Scenes().onSceneLoaded.Connect(*this, [this](const SceneInfo& scene, LoadMode) {
      if (scene.index == kSplashScene) node().Destroy();
    });
  }
};

}  // namespace pellido
