/*
 * Runs the scene tree through its frame: first runs, ticks, layouts and the queue of loads and
 * unloads. Load, LoadAsync and Unload merely queue a request, and ServeRequests carries it out.
 * Activate then builds the scene under a detached root and attaches it whole before it emits the
 * signals.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/errors.h"
#include "engine/scene/pool.h"

namespace engine {

SceneManager& Scenes() { return AppState<SceneManager>(); }

SceneManager::SceneManager() {
  // The root has no parent to take these flags from, so they are set by hand.
  root_.running_ = root_.shown_ = true;
  persistent_ = &root_.AddChild("Persistent");
}

void SceneManager::Register(std::string name, Builder builder) {
  registered_.emplace_back(std::move(name), std::move(builder));
}

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < registered_.size(); ++i) {
    if (registered_[i].first == name) return static_cast<int>(i);
  }
  throw std::invalid_argument("No scene is named " + std::string(name));
}

void SceneManager::Load(int index, LoadMode mode) { requests_.push_back({index, mode, false, 0}); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int index, LoadMode mode) {
  return requests_.emplace_back(Request{index, mode, false, 1}).state;
}

// The name is looked up now, so an unknown one throws at the caller and not when the request is
// served.
std::shared_ptr<SceneLoad> SceneManager::Unload(std::string_view name) {
  return requests_.emplace_back(Request{IndexOf(name), LoadMode::Additive, true, 0}).state;
}

Node* SceneManager::RootOf(std::string_view name) const {
  for (const auto& scene : root_.children_) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

// Gives the persistent node when the active scene has no root, as after it was unloaded.
Node& SceneManager::ActiveRoot() {
  Node* root = RootOf(active_.name);
  return root ? *root : *persistent_;
}

Node* SceneManager::FindByName(std::string_view path) const {
  for (Node* node : root_.FindAll(path)) {
    if (node->IsShown()) return node;
  }
  return nullptr;
}

void SceneManager::RunFirstRuns() {
  // Goes by index because a first run may queue more, which then run in this same pass. A hidden
  // component leaves the queue unmarked, so it can still have its first run later.
  for (size_t i = 0; i < firstRuns_.size(); ++i) {
    Component* component = firstRuns_[i].Get();
    if (!component || !component->shown_ || std::exchange(component->hadFirstRun_, true)) continue;
    Guarded([component] { component->OnFirstRun(); });
  }
  firstRuns_.clear();
}

void SceneManager::Tick() {
  // The count is taken beforehand, so what is added during the pass waits for the next one. Null
  // entries keep the other positions steady until the pass is over; then they are squeezed out and
  // the indices renumbered.
  for (size_t i = 0, count = ticking_.size(); i < count; ++i) {
    if (Component* component = ticking_[i]) Guarded([component] { component->OnTick(); });
  }
  if (std::erase(ticking_, nullptr) == 0) return;
  for (size_t i = 0; i < ticking_.size(); ++i) ticking_[i]->tickIndex_ = static_cast<int>(i);
}

void SceneManager::RebuildLayouts() {
  std::erase_if(canvases_, [](const Handle<Node>& canvas) { return !canvas; });
  for (const Handle<Node>& canvas : canvases_) {
    if (canvas->IsShown()) canvas->RebuildLayout();
  }
}

bool SceneManager::ServeRequests() {
  bool served = false;
  std::vector<Request> waiting;
  // Requests made while these are served land in the emptied list and wait for the next call,
  // behind those still held.
  for (Request& request : std::exchange(requests_, {})) {
    request.state->progress = SceneLoad::kHeldProgress;
    // A held request does not count down, because the first test ends the condition. Load starts
    // at 0 and passes at once; LoadAsync starts at 1, so it waits in one call and passes in the
    // next.
    if (!request.state->allowActivation || request.framesLeft-- > 0) {
      waiting.push_back(std::move(request));
      continue;
    }
    if (!request.isUnload) {
      Guarded([&] { Activate(request.index, request.mode); });
    } else if (Node* scene = RootOf(registered_[request.index].first)) {
      scene->Destroy();
    }
    request.state->progress = 1;
    request.state->isDone = served = true;
  }
  // A held load whose requester is gone can never be released.
  std::erase_if(waiting,
                [](const Request& each) { return !each.state->allowActivation && each.state.use_count() == 1; });
  requests_.insert(requests_.begin(), waiting.begin(), waiting.end());
  return served;
}

void SceneManager::Activate(int index, LoadMode mode) {
  const SceneInfo previous = active_;
  // A bad index throws here, before any scene is torn down.
  const SceneInfo next{index, registered_.at(index).first};
  if (mode == LoadMode::Single) {
    UnloadScenes();
    active_ = next;
  }
  auto scene = std::make_unique<Node>(next.name);
  // A copy, since a builder may register further scenes and so move the one that is running.
  const auto build = registered_[index].second;
  build(*scene);
  root_.Attach(std::move(scene));
  if (mode == LoadMode::Single) onActiveSceneChanged.Emit(previous, next);
  onSceneLoaded.Emit(next, mode);
}

// Everything is hidden before anything is destroyed, so a hidden hook still finds the managers it talks to.
void SceneManager::UnloadScenes() {
  // The persistent node is spared. The pool is cleared last, so that it also frees what the hooks
  // despawned on the way.
  std::vector<Node*> scenes = root_.Children();
  std::erase(scenes, persistent_);
  for (Node* scene : scenes) scene->Hide();
  for (Node* scene : scenes) scene->Destroy();
  AppState<Pool>().Clear();
}

void SceneManager::DestroyEverything() {
  UnloadScenes();
  persistent_->Hide();
  for (Node* node : persistent_->Children()) node->Destroy();
}

// This frees the persistent node too, so persistent_ must not be used afterwards.
void SceneManager::FreeEverything() {
  destroyed_.clear();
  root_.children_.clear();
}

}  // namespace engine
