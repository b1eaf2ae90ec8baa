// Behaviour over time as C++20 coroutines: `Routine Foo::Blink() { co_await Seconds(1); ... }`.
// Start one with Component::Start; `co_await` another routine to run it in place at no extra frame.
// Take parameters by value, and never make a capturing lambda a coroutine: its captures die at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine is waiting for.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition = nullptr;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    routine.promise().Suspend(routine, std::move(*this));
  }
  void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() { return {}; }
// A wait of zero still costs one frame, and no remainder is carried over to the next wait.
[[nodiscard]] inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
[[nodiscard]] inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
// Tested at once, then once a frame.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}
// Resumes after the contacts of the next physics step. None happens while time is frozen.
[[nodiscard]] inline Wait PhysicsStep() { return {Wait::Kind::PhysicsStep}; }
// Resumes later in this frame, once layouts are up to date.
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

struct Fiber;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }
    void Suspend(std::coroutine_handle<> routine, Wait wait) const;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Coroutine caller) const;
  void await_resume() const {
    if (coroutine_.promise().exception) std::rethrow_exception(coroutine_.promise().exception);
  }

 private:
  friend class Scheduler;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// A started routine. Safe to keep, and to stop, after it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool IsRunning() const;
  // From inside the routine itself, it runs on to its next wait and ends there.
  void Stop() const;

 private:
  std::weak_ptr<Fiber> fiber_;
};

}  // namespace engine
