// Steps every running routine and delayed call, in the order in which they were started.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/routine.h"

namespace engine {

// One started routine together with the routines nested in it.
struct Fiber {
  explicit Fiber(Routine routine) : root(std::move(routine)) {}

  Routine root;
  std::coroutine_handle<> innermost;
  Wait wait;
  uint64_t waitingSince = 0;  // a frame or a physics step, whichever the wait counts
  bool runsOn = false;        // a nested routine began or ended, which costs no frame
  bool ended = false;
};

class Scheduler {
 public:
  // `owned` is the list through which the owner stops its routines.
  RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
  uint64_t CallLater(const Object& owner, float seconds, Action action);
  // Id 0 stands for all of the owner's calls.
  void CancelCalls(const Object& owner, uint64_t id);

  void RunPhysicsWaits();
  void RunFrameWaits();
  void RunDelayedCalls();
  void RunEndOfFrameWaits();
  // Frees what has ended. Never called while a routine is on the stack.
  void Sweep();

 private:
  struct DelayedCall {
    uint64_t id;
    Handle<const Object> owner;
    double seconds;
    uint64_t madeInFrame;
    Action action;
  };

  static void Resume(Fiber& fiber);
  template <class IsDue>
  void ResumeDue(IsDue isDue);

  std::vector<std::shared_ptr<Fiber>> fibers_;
  std::deque<DelayedCall> calls_;
  uint64_t lastCallId_ = 0;
};

}  // namespace engine
