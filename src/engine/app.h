// One running program: its clocks, random source, scenes and every AppState. It knows nothing of windows, so tests
// run it as fast as they can. Only one exists at a time; the same seed, clock and input give the same frames.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

class App {
 public:
  App(uint64_t seed, std::shared_ptr<const Clock> clock);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // Frees everything and runs no hook, like a killed process. An orderly end calls Shutdown first.
  ~App();

  static App& Current();

  // One frame that took `seconds`. Does nothing while paused.
  void Step(float seconds = kPhysicsStep);

  // Losing focus pauses the app; the time away is never played.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  // Asks the main loop to end after this frame.
  void Quit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  // Sends the quit notice, then hides and destroys every node.
  void Shutdown();
  // The message of the FatalError that ended the app.
  const std::optional<std::string>& failure() const { return failure_; }

  int targetFrameRate = 60;
  // The window takes this shape; the canvas is letterboxed inside it either way.
  enum class Orientation { Portrait, Landscape };
  Orientation orientation = Orientation::Portrait;

  Signal<bool> onPause;  // true on leaving, false on return
  Signal<> onQuit;
  Signal<> onShutDown;                     // after the last node is gone: the moment to flush stores
  Signal<const std::string&> onException;  // one that reached a boundary

 private:
  friend FrameTime& Time();
  friend Random& Rng();
  friend Random& EffectRng();
  friend const Clock& DeviceClock();
  friend void ReportException(const std::exception_ptr& exception);
  friend void* detail::FindAppState(size_t index);
  friend void* detail::AddAppState(size_t index, std::shared_ptr<void> state);

  void RunPhysicsSteps();

  FrameTime time_;
  Random random_;
  Random effectRandom_;
  std::shared_ptr<const Clock> clock_;
  std::vector<void*> stateByIndex_;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> states_;  // in the order of creation
  double unsteppedTime_ = 0;
  std::optional<std::string> failure_;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool isShutDown_ = false;
};

}  // namespace engine
