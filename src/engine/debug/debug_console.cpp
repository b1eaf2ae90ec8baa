/*
 * Keeps headings, values and actions in one flat list, each tied to its owner by a handle. Reading
 * skips entries whose owner is gone, and the next addition erases them.
 */
#include "engine/debug/debug_console.h"

#include "engine/core/app_state.h"
#include "engine/core/errors.h"

namespace engine {

DebugConsole& Console() { return AppState<DebugConsole>(); }

void DebugConsole::SetAllowed(bool allowed) {
  allowed_ = allowed;
  // Cleared as well as masked by IsOpen, so that allowing the console again does not reopen it.
  if (!allowed) open_ = false;
}

void DebugConsole::AddHeading(const Object& owner, std::string title) { Add({std::move(title), Heading{}, owner, {}}); }

void DebugConsole::AddValue(const Object& owner, std::string name, int& value, std::optional<Range> range) {
  Add({std::move(name), &value, owner, range});
}

void DebugConsole::AddValue(const Object& owner, std::string name, float& value, std::optional<Range> range) {
  Add({std::move(name), &value, owner, range});
}

void DebugConsole::AddAction(const Object& owner, std::string name, Action action) {
  Add({std::move(name), std::move(action), owner, {}});
}

// Adding may move the stored entries, so pointers from an earlier Entries() call end here.
void DebugConsole::Add(Entry entry) {
  std::erase_if(entries_, [](const Entry& each) { return !each.owner; });
  entries_.push_back(std::move(entry));
}

std::vector<const DebugConsole::Entry*> DebugConsole::Entries() const {
  std::vector<const Entry*> live;
  for (const Entry& entry : entries_) {
    if (entry.owner) live.push_back(&entry);
  }
  return live;
}

bool DebugConsole::Run(std::string_view name) {
  // The oldest live action of that name runs; a value or heading with the same name is passed
  // over.
  for (const Entry* entry : Entries()) {
    const auto* action = std::get_if<Action>(&entry->target);
    if (entry->name != name || !action) continue;
    // A copy, since the action may add entries or end its owner.
    Guarded([work = *action] { work(); });
    return true;
  }
  return false;
}

}  // namespace engine
