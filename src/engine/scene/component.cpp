/*
 * Carries a component through creation, showing, ticking and its end, with the state flags making
 * repeated calls harmless. Node calls Create, SyncShown and Finish; each updates its flag before
 * running a hook, so a hook that leads back here sees the new state. Hiding also stops the
 * routines and leaves the tick list.
 */
#include "engine/scene/component.h"

#include "engine/core/app_state.h"
#include "engine/core/errors.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene_manager.h"

namespace engine {

// Taking the pointer leaves null behind, so a component constructed without a fresh node throws.
Component::Component(Role role) : node_(std::exchange(nodeUnderConstruction_, nullptr)), role_(role) {
  if (!node_) throw std::logic_error("Components are made with Node::Add");
}

RoutineHandle Component::Start(Routine routine) {
  if (finished_ || !node_->IsShown()) return {};
  return AppState<Scheduler>().Start(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

uint64_t Component::CallLater(float seconds, Action action) {
  return AppState<Scheduler>().CallLater(*this, seconds, std::move(action));
}

void Component::CancelCall(uint64_t id) {
  if (id != 0) AppState<Scheduler>().CancelCalls(*this, id);
}

void Component::DestroyComponent() { node_->Remove(*this); }

void Component::SetTicking(bool ticking) {
  ticking_ = ticking;
  SyncTicking();
}

void Component::Create() {
  if (created_ || finished_) return;
  created_ = true;
  Guarded([this] { OnCreated(); });
}

// Hooks may show and hide nodes themselves, so this compares states rather than trusting the caller.
void Component::SyncShown() {
  const bool shown = !finished_ && node_->IsShown();
  // Comes before the early return, so routines are stopped even when the shown flag has not
  // changed.
  if (!shown) StopAllRoutines();
  if (!created_ || shown == shown_) return;
  shown_ = shown;
  SyncTicking();
  if (shown && !hadFirstRun_) Scenes().firstRuns_.emplace_back(this);
  Guarded([&] { shown ? OnShown() : OnHidden(); });
}

void Component::SyncTicking() {
  const bool wanted = shown_ && ticking_;
  if (wanted == (tickIndex_ >= 0)) return;
  std::vector<Component*>& ticking = Scenes().ticking_;
  if (wanted) {
    tickIndex_ = static_cast<int>(ticking.size());
    ticking.push_back(this);
  } else {
    // The slot is emptied rather than erased, because the other components hold indices into this
    // list.
    ticking[std::exchange(tickIndex_, -1)] = nullptr;
  }
}

void Component::Finish() {
  if (std::exchange(finished_, true)) return;
  SyncShown();
  if (created_) Guarded([this] { OnDestroyed(); });
}

}  // namespace engine
