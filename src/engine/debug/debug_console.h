// The testers' console: values to edit and actions to run, listed in the order they were added. In the window it
// opens over the game with F12 while it is allowed; tests and tools use it directly, by name.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace engine {

class DebugConsole {
 public:
  static constexpr std::string_view kToggleKeyName = "F12";

  struct Entry {
    std::string name;
    std::variant<int*, float*, Action> target;
    Handle<const Object> owner;
  };

  // Off in builds for players: then the key does nothing and an open console closes.
  void SetAllowed(bool allowed);
  bool IsAllowed() const { return allowed_; }
  bool IsOpen() const { return open_ && allowed_; }
  void Toggle() { open_ = allowed_ && !open_; }

  // Entries go away with their owner. `value` must belong to it.
  void AddValue(const Object& owner, std::string name, int& value);
  void AddValue(const Object& owner, std::string name, float& value);
  void AddAction(const Object& owner, std::string name, Action action);

  // What is listed now, oldest first.
  std::vector<const Entry*> Entries() const;
  // False when no action has that name. An exception from the action is reported like any other.
  bool Run(std::string_view name);

 private:
  void Add(Entry entry);

  std::vector<Entry> entries_;
  bool allowed_ = false, open_ = false;
};

DebugConsole& Console();

}  // namespace engine
