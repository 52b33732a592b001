#pragma once
// Frame-stepped routines on C++20 coroutines. A routine is started on a component, runs at once
// until its first wait and is then resumed by the engine when the wait is over:
//
//   Routine Blink(Component* c) {
//     for (;;) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   c->StartRoutine(Blink(c));
//
// Awaiting another Routine runs it as a child and continues when it ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    Handle parent;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // co_await child: runs it inside the current routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

struct RoutineWait {
  WaitKind kind = WaitKind::NextFrame;
  double wakeAt = 0;
  std::function<bool()> until;
  int64_t frameSet = 0;
  uint64_t phaseSet = 0;
};

// Base of the awaitables below: records the wait on the running routine.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  void Suspend(Routine::Handle h, RoutineWait wait) const;
};

struct WaitForSeconds : WaitBase {  // game time, follows the time scale
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct WaitForSecondsRealtime : WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

// Resumes after the frame has been drawn.
struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

// Checked once per frame after the updates.
//
// g++ 12.2 destroys a temporary awaiter of a co_await twice. Reference captures survive that;
// a condition that captures by value (a shared_ptr, a tween handle) must be awaited as a named
// object: `platform::WaitUntil done{[tween] { ... }}; co_await done;`.
struct WaitUntil : WaitBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void await_suspend(Routine::Handle h) const;
};

struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;  // innermost routine, the one to resume
  RoutineWait wait;
  bool running = false;
  bool stopped = false;
};

// Owns every started routine; the engine drives it at two points of the frame.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // After the frame's updates: frame, seconds and condition waits.
  void ResumeFrameWaits();
  // After rendering.
  void ResumeEndOfFrame();

  uint64_t phase() const { return phase_; }

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> states_;
  uint64_t nextId_ = 1;
  uint64_t phase_ = 1;
  int iterating_ = 0;
};

}  // namespace platform
