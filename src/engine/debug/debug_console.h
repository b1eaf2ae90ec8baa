// The testers' console: values to edit and actions to run, listed in the order they were added under the headings
// that precede them. In the window it opens over the game with F12 while it is allowed; tests and tools use it
// directly, by name.
#pragma once

#include <optional>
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

  // What a value should hold, shown beside it. The console itself lets any number through: the action that reads
  // the value decides, so that it can say why it refused.
  struct Range {
    float min = 0, max = 0;
    bool Holds(float value) const { return value >= min && value <= max; }
  };
  // A heading over the entries after it, up to the next one.
  struct Heading {};

  struct Entry {
    std::string name;
    std::variant<int*, float*, Action, Heading> target;
    Handle<const Object> owner;
    std::optional<Range> range;
  };

  // Off in builds for players: then the key does nothing and an open console closes.
  void SetAllowed(bool allowed);
  bool IsAllowed() const { return allowed_; }
  bool IsOpen() const { return open_ && allowed_; }
  void Toggle() { open_ = allowed_ && !open_; }

  // Entries go away with their owner. `value` must belong to it.
  void AddHeading(const Object& owner, std::string title);
  void AddValue(const Object& owner, std::string name, int& value, std::optional<Range> range = {});
  void AddValue(const Object& owner, std::string name, float& value, std::optional<Range> range = {});
  void AddAction(const Object& owner, std::string name, Action action);

  // A line for the tester, such as why an action did nothing; the newest shows below the entries until the next one.
  void Report(std::string message) { report_ = std::move(message); }
  const std::string& LastReport() const { return report_; }

  // What is listed now, oldest first.
  std::vector<const Entry*> Entries() const;
  // False when no action has that name. An exception from the action is reported like any other.
  bool Run(std::string_view name);

 private:
  void Add(Entry entry);

  std::vector<Entry> entries_;
  std::string report_;
  bool allowed_ = false, open_ = false;
};

DebugConsole& Console();

}  // namespace engine
