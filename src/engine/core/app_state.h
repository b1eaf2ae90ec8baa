// State that would otherwise be static. Each type has one value per App, made on first use and dropped with the App.
#pragma once

#include <memory>

namespace engine {

namespace detail {
size_t NewAppStateIndex();
void* FindAppState(size_t index);
void* AddAppState(size_t index, std::shared_ptr<void> state);
}  // namespace detail

template <class T>
T& AppState() {
  static const size_t index = detail::NewAppStateIndex();
  void* state = detail::FindAppState(index);
  return *static_cast<T*>(state ? state : detail::AddAppState(index, std::make_shared<T>()));
}

}  // namespace engine
