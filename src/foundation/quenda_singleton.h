// The base of the backend and sign-in managers: one instance, with lifecycle hooks, that is never made again while
// the app is quitting.
#pragma once

#include <boost/core/demangle.hpp>

#include "foundation/singleton.h"

namespace pellido::Quenda::Utils {

class SingletonBase : public Component {
 public:
  bool isPersistent = true;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnDestroySingleton() {}
  virtual void OnSceneLoaded(const SceneInfo& /*scene*/, LoadMode /*mode*/) {}
  virtual void OnActiveSceneChanged(const SceneInfo& /*prevScene*/, const SceneInfo& /*nextScene*/) {}

  void OnCreated() override {
    if (isPersistent) Scenes().KeepAcrossScenes(node());
    OnAwake();
  }

  void OnFirstRun() final {
    Scenes().onSceneLoaded.Connect(*this,
                                   [this](const SceneInfo& scene, LoadMode mode) { OnSceneLoaded(scene, mode); });
    Scenes().onActiveSceneChanged.Connect(
        *this, [this](const SceneInfo& previous, const SceneInfo& next) { OnActiveSceneChanged(previous, next); });
    OnStart();
  }
};

template <class T>
class Singleton : public SingletonBase {
 public:
  // Null while the app is quitting, and after the instance was destroyed.
  static T* Instance() {
    InstanceOf<T>& state = AppState<InstanceOf<T>>();
    if (state.isQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeName());
      return nullptr;
    }
    if (!state.instance) state.instance = FindOrCreate();
    return state.instance.Get();
  }
  // The instance if there is one: screens that only read must not make a manager of their own.
  static T* FindInstance() { return AppState<InstanceOf<T>>().instance.Get(); }

 private:
  static std::string TypeName() { return boost::core::demangle(typeid(T).name()); }

  static T& FindOrCreate() {
    const std::vector<T*> found = Scenes().FindAll<T>();
    if (found.empty()) {
      Log::Info(
          "[Singleton<{}>] An instance is needed in the scene and no existing instances were found, so a new instance "
          "will be created.",
          TypeName());
      return Scenes().ActiveRoot().AddChild("(Singleton)" + TypeName()).template Add<T>();
    }
    if (found.size() > 1) {
      Log::Warning(
          "[Singleton<{0}>] There should never be more than one Singleton of type {0} in the scene, but {1} were "
          "found. The first instance found will be used, and all others will be destroyed.",
          TypeName(), found.size());
    }
    for (size_t i = 1; i < found.size(); ++i) found[i]->DestroyComponent();
    return *found.front();
  }

  void OnCreated() final {
    InstanceOf<T>& state = AppState<InstanceOf<T>>();
    if (state.instance && state.instance.Get() != this) return node().Destroy();
    // Late, so that everything which saves on the quit notice can still reach the manager.
    App::Current().onShutDown.Connect([&state] { state.isQuitting = true; });
    if (state.instance) return;
    state = {static_cast<T*>(this), false};
    SingletonBase::OnCreated();
  }

  void OnDestroyed() final {
    InstanceOf<T>& state = AppState<InstanceOf<T>>();
    if (state.instance.Get() != this) return;
    state = {{}, true};
    OnDestroySingleton();
  }
};

}  // namespace pellido::Quenda::Utils
