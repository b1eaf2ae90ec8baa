/*
 * Runs the program frame by frame and owns the state that the rest of the engine reaches through
 * free functions such as Time() and Rng(). Those go through the one current App, so it must exist
 * before they are called. Step advances the clocks first and then runs each system in a fixed
 * order, with cleanup at the end. AppStates are added on demand and torn down in reverse order of
 * creation.
 */
#include "engine/app.h"

#include "engine/audio/mixer.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

App* current = nullptr;

}  // namespace

// Effects draw from a second generator, so their draws do not shift the sequence that Rng() gives.
App::App(uint64_t seed, std::shared_ptr<const Clock> clock)
    : random_(seed), effectRandom_(~seed), clock_(std::move(clock)) {
  if (current) throw std::logic_error("Only one App can run at a time");
  current = this;
  Log::SetLevel(Log::Level::Info);
}

App::~App() {
  // Routines and nodes go first: their destructors may still use any other state.
  AppState<Scheduler>() = {};
  AppState<Pool>() = {};
  Scenes().FreeEverything();
  while (!states_.empty()) {
    // Moved out and unlisted first, so the state is destroyed at the end of this pass, when
    // lookups no longer find it. Older states are still there for its destructor, and one added
    // meanwhile is taken by the next pass.
    const auto [index, state] = std::move(states_.back());
    states_.pop_back();
    stateByIndex_[index] = nullptr;
  }
  current = nullptr;
}

App& App::Current() {
  if (!current) throw std::logic_error("No App is running");
  return *current;
}

void App::Step(float seconds) {
  if (paused_ || isShutDown_) return;
  SceneManager& scenes = Scenes();
  Scheduler& scheduler = AppState<Scheduler>();

  ++time_.frame;
  // A long stall counts as kMaxFrameTime at most, which also bounds the physics steps it can cause
  // at a given time scale.
  time_.unscaledDelta = std::min(seconds, kMaxFrameTime);
  time_.delta = time_.unscaledDelta * time_.scale;
  time_.unscaledNow += time_.unscaledDelta;
  time_.now += time_.delta;

  scenes.RunFirstRuns();
  Input().Dispatch();
  RunPhysicsSteps();
  AppState<TweenRunner>().Update();
  scenes.Tick();
  scenes.RunFirstRuns();
  scheduler.RunFrameWaits();
  scheduler.RunDelayedCalls();
  scenes.RebuildLayouts();
  scheduler.RunEndOfFrameWaits();
  if (scenes.ServeRequests()) {
    scenes.RunFirstRuns();
    scenes.RebuildLayouts();
  }
  Audio().Update(time_.unscaledDelta);

  scheduler.Sweep();
  AppState<Pool>().Recycle();
  // Comes last, so that what the list holds outlives every step of the frame.
  scenes.destroyed_.clear();
}

// Runs whole steps and carries the rest over: from nothing left, a frame of 2.5 steps runs two and
// keeps half a step. Meanwhile time_.delta reads as one step, and the frame's own value is put
// back afterwards. The tolerance lets through a step that rounding left slightly short.
void App::RunPhysicsSteps() {
  unsteppedTime_ += time_.delta;
  const float frameDelta = std::exchange(time_.delta, kPhysicsStep);
  while (unsteppedTime_ >= kPhysicsStep - kTimeTolerance) {
    unsteppedTime_ -= kPhysicsStep;
    ++time_.physicsSteps;
    Physics().Step();
    AppState<Scheduler>().RunPhysicsWaits();
  }
  time_.delta = frameDelta;
}

void App::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) Input().Send(PointerCancelled{});
  Audio().SetSuspended(paused);
  Guarded([&] { onPause.Emit(paused); });
}

void App::Shutdown() {
  // Set before any listener runs, so a nested call returns at once and Step does nothing from here
  // on.
  if (std::exchange(isShutDown_, true)) return;
  quitRequested_ = true;
  Guarded([this] { onQuit.Emit(); });
  Scenes().DestroyEverything();
  Guarded([this] { onShutDown.Emit(); });
}

FrameTime& Time() { return App::Current().time_; }
Random& Rng() { return App::Current().random_; }
Random& EffectRng() { return App::Current().effectRandom_; }
const Clock& DeviceClock() { return *App::Current().clock_; }

void ReportException(const std::exception_ptr& exception) {
  App& app = App::Current();
  try {
    std::rethrow_exception(exception);
  } catch (const FatalError& error) {
    // The first fatal message is kept; later ones do not replace it. Quit only sets a flag, so the
    // current frame still goes on.
    if (!app.failure_) app.failure_ = error.what();
    app.Quit();
  } catch (const std::exception& error) {
    Log::Error("Unhandled exception: {}", error.what());
    app.onException.Emit(error.what());
  }
}

size_t detail::NewAppStateIndex() {
  // Counts across Apps and never restarts, so an index can exceed a new App's table. FindAppState
  // therefore checks the bounds, and AddAppState grows the table.
  static size_t count = 0;
  return count++;
}

void* detail::FindAppState(size_t index) {
  const std::vector<void*>& states = App::Current().stateByIndex_;
  return index < states.size() ? states[index] : nullptr;
}

void* detail::AddAppState(size_t index, std::shared_ptr<void> state) {
  App& app = App::Current();
  if (index >= app.stateByIndex_.size()) app.stateByIndex_.resize(index + 1);
  app.stateByIndex_[index] = state.get();
  return app.states_.emplace_back(index, std::move(state)).second.get();
}

}  // namespace engine
