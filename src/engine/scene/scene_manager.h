// Owns the tree of nodes: the loaded scenes and what is kept across them.
// Loads and unloads take effect at the end of a frame, so whoever asks for one may carry on safely.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

enum class LoadMode { Single, Additive };

struct SceneInfo {
  int index = -1;  // the order of registration
  std::string name;
};

struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  bool allowActivation = true;  // while false, the load stops at kHeldProgress
  float progress = 0;
  bool isDone = false;
};

class SceneManager {
 public:
  // A builder fills a root that is not running yet; created and shown hooks follow once the whole scene stands.
  using Builder = std::function<void(Node& root)>;

  SceneManager();

  void Register(std::string name, Builder builder);
  int IndexOf(std::string_view name) const;

  // At the end of this frame.
  void Load(int index, LoadMode mode = LoadMode::Single);
  void Load(std::string_view name, LoadMode mode = LoadMode::Single) { Load(IndexOf(name), mode); }
  // The old scene gets one more whole frame after activation is allowed.
  std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single) {
    return LoadAsync(IndexOf(name), mode);
  }
  std::shared_ptr<SceneLoad> Unload(std::string_view name);

  const SceneInfo& Active() const { return active_; }
  bool IsLoaded(std::string_view name) const { return RootOf(name) != nullptr; }
  // Above every scene.
  Node& Root() { return root_; }
  Node& ActiveRoot();
  // Nodes below this one survive scene loads.
  Node& PersistentRoot() { return *persistent_; }
  void KeepAcrossScenes(Node& node) { node.SetParent(*persistent_); }

  // Shown objects only.
  template <class T>
  std::vector<T*> FindAll() const {
    return root_.GetAll<T>(false);
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  Node* FindByName(std::string_view path) const;

  Signal<const SceneInfo&, LoadMode> onSceneLoaded;
  Signal<const SceneInfo&, const SceneInfo&> onActiveSceneChanged;  // previous, next

 private:
  friend class App;
  friend class Component;
  friend class Node;

  struct Request {
    int index;
    LoadMode mode;
    bool isUnload;
    int framesLeft;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
  };

  Node* RootOf(std::string_view name) const;
  void RunFirstRuns();
  void Tick();
  void RebuildLayouts();
  // True when a scene came or went.
  bool ServeRequests();
  void Activate(int index, LoadMode mode);
  void UnloadScenes();
  void DestroyEverything();
  void FreeEverything();

  std::vector<std::pair<std::string, Builder>> registered_;
  Node root_{"Root"};
  Node* persistent_;
  SceneInfo active_;
  std::vector<Request> requests_;
  std::vector<Handle<Component>> firstRuns_;
  std::vector<Component*> ticking_;
  std::vector<Handle<Node>> canvases_;
  std::vector<std::unique_ptr<Object>> destroyed_;
};

SceneManager& Scenes();

}  // namespace engine
