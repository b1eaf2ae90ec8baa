/*
 * Runs coroutines as fibers: each fiber remembers its innermost suspended coroutine and what that
 * one waits for, and a pass for each group of waits resumes the fibers that are due. Nested
 * routines hand control down and back through the fiber's fields rather than by resuming each
 * other, and the loop in Resume follows them. Stopping or cancelling just marks an entry, and
 * Sweep frees it later, so lists can be walked while callbacks change them.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/errors.h"
#include "engine/time/time.h"

namespace engine {

void Routine::promise_type::Suspend(std::coroutine_handle<> routine, Wait wait) const {
  fiber->innermost = routine;
  // The stamp keeps a routine that has just begun to wait from being resumed in the same frame or
  // physics step.
  fiber->waitingSince = wait.kind == Wait::Kind::PhysicsStep ? Time().physicsSteps : Time().frame;
  fiber->wait = std::move(wait);
}

void Routine::await_suspend(Coroutine caller) const {
  promise_type& promise = coroutine_.promise();
  // The child joins its caller's fiber, so its own waits are recorded there and Stop ends the
  // whole chain.
  promise.fiber = caller.promise().fiber;
  promise.caller = caller;
  promise.fiber->innermost = coroutine_;
  promise.fiber->runsOn = true;
}

void Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
  const promise_type& promise = finished.promise();
  promise.fiber->innermost = promise.caller;
  promise.fiber->runsOn = true;
  // No caller means that the root routine has finished.
  if (!promise.caller) promise.fiber->ended = true;
}

bool RoutineHandle::IsRunning() const {
  const auto fiber = fiber_.lock();
  return fiber && !fiber->ended;
}

void RoutineHandle::Stop() const {
  if (const auto fiber = fiber_.lock()) fiber->ended = true;
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
  // This copy of the pointer keeps the fiber alive even if its first step starts others and
  // fibers_ reallocates.
  const auto fiber = fibers_.emplace_back(std::make_shared<Fiber>(std::move(routine)));
  fiber->root.coroutine_.promise().fiber = fiber.get();
  fiber->innermost = fiber->root.coroutine_;
  // Listed before its first step, which may already stop everything its owner runs.
  std::erase_if(owned, [](const RoutineHandle& each) { return !each.IsRunning(); });
  owned.emplace_back(fiber);
  Resume(*fiber);
  return RoutineHandle(fiber);
}

void Scheduler::Resume(Fiber& fiber) {
  do {
    fiber.runsOn = false;
    fiber.innermost.resume();
  } while (fiber.runsOn && !fiber.ended);
  // A nested routine's exception is rethrown in its caller, so one that reaches the root was
  // caught by none of them.
  if (const auto& exception = fiber.root.coroutine_.promise().exception) ReportException(exception);
}

template <class IsDue>
void Scheduler::ResumeDue(IsDue isDue) {
  // By index, because routines start routines; those have had their first step and wait for the next pass.
  for (size_t i = 0, count = fibers_.size(); i < count; ++i) {
    Fiber& fiber = *fibers_[i];
    // The second test of ended is for a condition that stops its own routine while being tested.
    if (!fiber.ended && isDue(fiber) && !fiber.ended) Resume(fiber);
  }
}

void Scheduler::RunPhysicsWaits() {
  ResumeDue([step = Time().physicsSteps](const Fiber& fiber) {
    return fiber.wait.kind == Wait::Kind::PhysicsStep && fiber.waitingSince < step;
  });
}

void Scheduler::RunFrameWaits() {
  ResumeDue([&time = Time()](Fiber& fiber) {
    Wait& wait = fiber.wait;
    if (wait.kind == Wait::Kind::PhysicsStep || wait.kind == Wait::Kind::EndOfFrame) return false;
    if (fiber.waitingSince == time.frame) return false;
    if (wait.kind != Wait::Kind::Condition) {
      // A plain frame wait has 0 seconds and so is due at once here. With frames of 0.05, a wait
      // of 0.1 takes two.
      wait.seconds -= time.Delta(wait.kind == Wait::Kind::RealSeconds);
      return wait.seconds <= kTimeTolerance;
    }
    try {
      return wait.condition();
    } catch (...) {
      fiber.ended = true;
      ReportException(std::current_exception());
      return false;
    }
  });
}

void Scheduler::RunEndOfFrameWaits() {
  ResumeDue([](const Fiber& fiber) { return fiber.wait.kind == Wait::Kind::EndOfFrame; });
}

uint64_t Scheduler::CallLater(const Object& owner, float seconds, Action action) {
  calls_.push_back({++lastCallId_, owner, seconds, Time().frame, std::move(action)});
  return lastCallId_;
}

void Scheduler::CancelCalls(const Object& owner, uint64_t id) {
  for (DelayedCall& call : calls_) {
    // Clearing the owner cancels the call without moving entries, as RunDelayedCalls may be in the
    // middle of its loop.
    if (call.owner.Get() == &owner && (id == 0 || call.id == id)) call.owner = {};
  }
}

void Scheduler::RunDelayedCalls() {
  const FrameTime& time = Time();
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    // An action may queue more calls: push_back on a deque leaves this reference valid.
    DelayedCall& call = calls_[i];
    if (!call.owner || call.madeInFrame == time.frame) continue;
    call.seconds -= time.delta;
    if (call.seconds > kTimeTolerance) continue;
    call.owner = {};
    Guarded(call.action);
  }
}

void Scheduler::Sweep() {
  std::erase_if(fibers_, [](const auto& fiber) { return fiber->ended; });
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine
