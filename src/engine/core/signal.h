// A list of callbacks that may be changed, or destroyed, by the callbacks it is calling.
// A subscription made with an owner ends when the owner is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

using Action = std::function<void()>;
using ListenerId = uint64_t;

// Wraps a callback so that it does nothing once `owner` is destroyed or despawned.
template <class Callback>
auto IfAlive(const Object& owner, Callback callback) {
  return [owner = Handle<const Object>(owner), callback = std::move(callback)](auto&&... args) {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // For a signal that cannot outlive whatever the callback captures.
  ListenerId Connect(Callback callback) { return Add({}, std::move(callback)); }
  ListenerId Connect(const Object& owner, Callback callback) { return Add(Lifetime(owner), std::move(callback)); }

  void Disconnect(ListenerId id) {
    RemoveIf([id](const Listener& each) { return each.id == id; });
  }
  void Disconnect(const Object& owner) {
    RemoveIf([lifetime = Lifetime(owner)](const Listener& each) { return each.owner == lifetime; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool IsEmpty() const {
    for (const auto& listener : listeners_) {
      if (!listener->owner.HasEnded()) return false;
    }
    return true;
  }

  // Listeners added meanwhile wait for the next call; removed ones are skipped.
  void Emit(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
      if (listener->connected && !listener->owner.HasEnded()) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    Lifetime owner;
    Callback callback;
    bool connected = true;
  };

  ListenerId Add(Lifetime owner, Callback callback) {
    // Sweeping only when the list would grow keeps a thousand subscriptions linear.
    if (listeners_.size() == listeners_.capacity())
      RemoveIf([](const Listener& each) { return each.owner.HasEnded(); });
    if (!callback) return 0;
    listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, owner, std::move(callback)}));
    return lastId_;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners_, [&](const auto& listener) {
      if (matches(*listener)) listener->connected = false;
      return !listener->connected;
    });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
