/*
 * Runs coroutines in steps, keeping one RoutineState for each started routine with the chain of
 * children it awaits. The root is the frame that gets destroyed, and the leaf is the frame that
 * gets resumed. A wait awaiter stores its condition in the state through Suspend and control falls
 * back to Resume; a later pass tests that condition and resumes the leaf. Stopping and finishing
 * meet in Finish, while Compact frees states only when no pass is walking the list.
 */
#include "platform/routine.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {
namespace {
// Frame steps accumulate float deltas; a wait that is due within this margin is due now.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// A finished child hands control straight to its parent and makes it the leaf again. A root has no
// parent, so the no-op handle returns control to the resume call in the scheduler.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  if (parent) {
    if (h.promise().state) h.promise().state->leaf = parent;
    return parent;
  }
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  // Release and moves null the handle, so a frame has one owner and is destroyed once.
  if (handle_) handle_.destroy();
}

// The child shares its parent's state, so a wait inside it, however deep, is recorded on the one
// started routine. Returning the child's handle starts it at once, without going back to the
// scheduler.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& p = handle_.promise();
  p.parent = parent;
  p.state = parent.promise().state;
  if (p.state) p.state->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  // A child's exception surfaces at the parent's co_await, where the parent can catch it;
  // uncaught, it climbs to the root and Finish logs it.
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void WaitBase::Suspend(Routine::Handle h, RoutineWait wait) const {
  RoutineState* state = h.promise().state;
  if (!state) return;
  // Both stamps stop a pass from resuming a wait recorded too recently for it; see
  // ResumeFrameWaits.
  wait.frameSet = Time::frameCount();
  wait.phaseSet = Engine::Instance().routines().phase();
  state->wait = std::move(wait);
  state->leaf = h;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Suspend(h, {WaitKind::GameSeconds, Time::time() + seconds, {}});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Suspend(h, {WaitKind::RealSeconds, Time::unscaledTime() + seconds, {}});
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, {WaitKind::NextFrame, 0, {}}); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Suspend(h, {WaitKind::EndOfFrame, 0, {}});
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  Suspend(h, {WaitKind::Until, 0, condition});
}

// States hold bare handles that do not destroy their frames, so the frames must be destroyed here
// explicitly.
RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = owner;
  state->root = routine.Release();
  state->leaf = state->root;
  // Must be set before the first resume: Suspend records nothing without a state.
  state->root.promise().state = state.get();
  RoutineState& ref = *state;
  states_.push_back(std::move(state));
  // Taken before Resume, which may finish the routine and free its state. The handle is returned
  // even then, and IsRunning reports false for it.
  RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  state.leaf.resume();
  state.running = false;
  // Finish may free the state through Compact, so nothing may touch it afterwards.
  if (state.root.done() || state.stopped) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (!state.root) return;
  if (state.root.done() && state.root.promise().exception) {
    try {
      std::rethrow_exception(state.root.promise().exception);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
      Log::Error("routine failed with an unknown exception");
    }
  }
  state.stopped = true;
  // The handles are cleared before the frame goes, so a destructor in the frame that calls back
  // into the scheduler finds no root to destroy again.
  Routine::Handle root = state.root;
  state.root = nullptr;
  state.leaf = nullptr;
  root.destroy();  // destroys any child routines held in its frame
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& s : states_) {
    if (s->id == handle.id && !s->stopped) {
      s->stopped = true;
      // A running routine cannot have its frame destroyed under it, so it is only marked and
      // Resume finishes it at its next suspension. The loop ends here because Finish may erase
      // from the list.
      if (!s->running) Finish(*s);
      return;
    }
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  // Holds Compact back while indexes are in use; destructors run by Finish may also append to the
  // list.
  ++iterating_;
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    if (s.owner == owner && !s.stopped) {
      s.stopped = true;
      if (!s.running) Finish(s);
    }
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::StopEverything() {
  ++iterating_;
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    if (!s.stopped) {
      s.stopped = true;
      if (!s.running) Finish(s);
    }
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const auto& s : states_) {
    if (s->id == handle.id) return !s->stopped && s->root;
  }
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(),
                                           [](const auto& s) { return !s->stopped; }));
}

void RoutineScheduler::ResumeFrameWaits() {
  uint64_t phase = ++phase_;
  int64_t frame = Time::frameCount();
  ++iterating_;
  size_t count = states_.size();  // routines started during this pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    RoutineState& s = *states_[i];
    if (s.stopped || s.running || !s.root) continue;
    const RoutineWait& w = s.wait;
    // A wait set during this pass carries the current phase, and one set earlier in this frame
    // carries the current frame count. Both are skipped, so NextFrame set in frame 10 resumes in
    // frame 11, and a zero-second wait also takes a frame.
    if (w.phaseSet >= phase || w.frameSet >= frame) continue;
    bool due = false;
    switch (w.kind) {
      case WaitKind::NextFrame: due = true; break;
      // With wakeAt 0.5, an accumulated time of 0.499995 already counts as due.
      case WaitKind::GameSeconds: due = Time::time() + kTimeEpsilon >= w.wakeAt; break;
      case WaitKind::RealSeconds: due = Time::unscaledTime() + kTimeEpsilon >= w.wakeAt; break;
      case WaitKind::Until: due = !w.until || w.until(); break;
      case WaitKind::EndOfFrame: break;
    }
    if (due) Resume(s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  uint64_t phase = ++phase_;
  ++iterating_;
  size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& s = *states_[i];
    if (s.stopped || s.running || !s.root) continue;
    // No frame check here: a wait set during this frame's updates resumes in the same frame. One
    // set again during this pass has the current phase and is left for the next.
    if (s.wait.kind == WaitKind::EndOfFrame && s.wait.phaseSet < phase) Resume(s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (iterating_ != 0) return;
  // A stopped routine still on the call stack is kept, since Resume reads its state after the
  // coroutine returns.
  states_.erase(std::remove_if(states_.begin(), states_.end(),
                               [](const auto& s) { return s->stopped && !s->running && !s->root; }),
                states_.end());
}

}  // namespace platform
