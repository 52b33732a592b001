/*
 * Moves tweens along their timelines and plays sequences as tweens whose value is a set of child
 * tweens. Advance uses up the delay and hands the new position to Goto, which starts the tween,
 * reports loop ends, renders and completes. Render turns the position into a loop number and a
 * fraction for Apply; a sequence's Apply turns these into a time and calls Goto or Rewind on its
 * children. Callbacks may kill the tween at almost any step, so killed is tested again after them.
 * Kill and KillSilently both end in Release.
 */
#include "platform/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween_manager.h"

namespace platform {

double TweenCore::FullDuration() const {
  if (endless()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(loops, 1);
}

int TweenCore::CompletedLoops() const {
  // A tween without length has no position to divide by, so completion alone decides.
  if (duration <= 0) return complete ? std::max(loops, 1) : 0;
  if (complete) return std::max(loops, 1);
  return static_cast<int>(std::floor(position / duration));
}

bool TweenCore::TargetsAlive() const {
  for (const auto& life : lives) {
    if (!life->alive) return false;
  }
  return true;
}

float TweenCore::Eased(float fraction) const {
  if (curve) return curve->Evaluate(fraction);
  return EaseValue(ease, fraction, overshootOrAmplitude, period);
}

void TweenCore::Render(double pos) {
  if (duration <= 0) {
    Apply(0, 1.f);
    return;
  }
  long long loop;
  double inLoop;
  // At the very end the division would name a loop too many: two loops of 1 s at position 2 give
  // loop 2, while the last is loop 1 at its end.
  if (complete) {
    loop = std::max(loops, 1) - 1;
    inLoop = duration;
  } else {
    loop = static_cast<long long>(std::floor(pos / duration));
    inLoop = pos - static_cast<double>(loop) * duration;
  }
  float f = static_cast<float>(std::clamp(inLoop / duration, 0.0, 1.0));
  // Odd loops run backwards: with 1 s loops, position 1.25 is loop 1 at 0.25, shown as 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.f - f;
  Apply(static_cast<int>(loop), f);
}

void TweenCore::RenderLoopEnd(long long loop) {
  float f = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.f : 1.f;
  Apply(static_cast<int>(loop), f);
}

void TweenCore::Goto(double pos, bool silent) {
  if (killed) return;
  // Checked before any setter or callback runs, since these may use the destroyed object.
  if (!TargetsAlive()) {
    KillSilently();
    return;
  }
  if (!started) {
    // Set before Startup and onStart, so a nested Goto does not start the tween twice.
    started = true;
    if (!Startup()) {
      KillSilently();
      return;
    }
    if (!silent && onStart) onStart();
    if (killed) return;
  }
  double full = FullDuration();
  pos = std::clamp(pos, 0.0, full);
  double old = position;
  bool wasComplete = complete;
  if (duration > 0 && pos > old) {
    // Every loop end passed before `pos` is shown and reported; a huge step reports at most
    // the last few, which is all anyone could see.
    long long next = static_cast<long long>(std::floor(old / duration)) + 1;
    long long last = static_cast<long long>(std::floor(pos / duration));
    // The final loop end is left to the completion step below. With three 1 s loops, going from
    // 0.5 to 3 reports ends 1 and 2 here and the third there.
    if (!endless()) last = std::min<long long>(last, std::max(loops, 1) - 1);
    next = std::max(next, last - 16);
    for (long long k = next; k <= last; ++k) {
      // Boundary k closes loop k - 1.
      RenderLoopEnd(k - 1);
      if (killed) return;
      if (!silent && onStepComplete) onStepComplete();
      if (killed) return;
    }
  }
  position = pos;
  // With a duration of 0 this holds on the first call, so such a tween completes at once. Moving
  // back from the end clears it again.
  complete = !endless() && pos >= full;
  Render(pos);
  if (killed) return;
  if (!silent && onUpdate) onUpdate();
  if (killed) return;
  // Only the change to complete is reported, so a repeated Goto to the end does not call
  // onComplete again.
  if (complete && !wasComplete && !silent) {
    if (onStepComplete) onStepComplete();
    if (killed) return;
    if (onComplete) onComplete();
  }
}

// Goes back without callbacks. started stays set, so a replay runs neither Startup nor onStart
// again.
void TweenCore::Rewind() {
  if (killed || !started) return;
  if (!TargetsAlive()) {
    KillSilently();
    return;
  }
  position = 0;
  complete = false;
  RewindState();
}

void TweenCore::Advance(double dt) {
  if (killed || !playing || complete) return;
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) {
      // Goto is not reached during the delay, so destroyed targets have to be noticed here.
      if (!TargetsAlive()) KillSilently();
      return;
    }
    // Time beyond the delay is played: delay 0.5, elapsed 0.4 and a step of 0.2 leave 0.1.
    dt = delayElapsed - delay;
  }
  Goto(position + dt, false);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  // An endless tween has no end to jump to and is killed where it stands.
  if (completeFirst && !endless() && !complete) {
    delayElapsed = delay;
    Goto(FullDuration(), false);
    if (killed) return;  // a callback killed it, or its target is gone
  }
  killed = true;
  // Taken out before Release clears it and called last, when killed is already set, so a Kill from
  // inside it returns at once.
  TweenCallback onKilled = std::move(onKill);
  if (isSequence()) static_cast<SequenceCore*>(this)->KillChildren();
  Release();
  if (onKilled) onKilled();
}

void TweenCore::KillSilently() {
  if (killed) return;
  killed = true;
  if (isSequence()) static_cast<SequenceCore*>(this)->KillChildren();
  Release();
}

// Dropping the callbacks also frees what they captured; one holding a handle to its own tween
// would otherwise keep the core alive.
void TweenCore::Release() {
  onStart = nullptr;
  onUpdate = nullptr;
  onStepComplete = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
}

// --- Sequences ---

bool SequenceCore::CanChange() const {
  if (started || killed) {
    TweenManager::Warn("a sequence cannot be changed once it has started");
    return false;
  }
  return true;
}

// Marks a tween as belonging to this sequence. It must be unstarted and in no other sequence,
// because its delay and position are about to be ruled by the timeline.
bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!CanChange()) return false;
  if (!tween || tween.get() == this) return false;
  if (tween->nested || tween->started || tween->killed) {
    TweenManager::Warn("only a fresh tween can be added to a sequence");
    return false;
  }
  // An infinite length would make the sequence's own duration infinite.
  if (tween->endless()) {
    TweenManager::Warn("an endless tween inside a sequence plays one loop");
    tween->loops = 1;
  }
  tween->nested = true;
  return true;
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
  if (!Adopt(tween)) return false;
  // The child's delay becomes a gap on the timeline.
  double start = std::max(0.0, at) + tween->delay;
  tween->delay = 0;
  tween->delayElapsed = 0;
  // Insertion at 1 with a delay of 0.5 and a length of 2 starts at 1.5 and stretches the sequence
  // to at least 3.5.
  double length = tween->FullDuration();
  lastStart_ = start;
  duration = static_cast<float>(std::max<double>(duration, start + length));
  children_.push_back({std::move(tween), start, length});
  return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
  return Insert(duration, std::move(tween));
}

bool SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
  double at = lastStart_;
  if (!Insert(at, std::move(tween))) return false;
  // Insert moved the join point past the child's delay; restoring it lets several joined tweens
  // share one base time.
  lastStart_ = at;
  return true;
}

void SequenceCore::Shift(double by) {
  for (Child& c : children_) c.start += by;
  lastStart_ += by;
  duration = static_cast<float>(duration + by);
}

bool SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
  if (!Adopt(tween)) return false;
  // Read after Adopt, which has made an endless tween finite. Delay 0.5 and length 2 shift the
  // others by 2.5, and the new child starts at 0.5.
  double length = tween->delay + tween->FullDuration();
  double start = tween->delay;
  tween->delay = 0;
  Shift(length);
  children_.insert(children_.begin(), {std::move(tween), start, length - start});
  lastStart_ = start;
  return true;
}

bool SequenceCore::AppendInterval(double interval) {
  if (!CanChange()) return false;
  // The gap is only extra duration, which the next Append uses as its start.
  duration = static_cast<float>(duration + std::max(0.0, interval));
  return true;
}

bool SequenceCore::PrependInterval(double interval) {
  if (!CanChange()) return false;
  Shift(std::max(0.0, interval));
  return true;
}

bool SequenceCore::InsertCallback(double at, TweenCallback callback) {
  if (!CanChange()) return false;
  // A child of zero length completes on its first Goto, and that fires the callback when the
  // timeline reaches its start.
  auto call = std::make_shared<CustomTweenCore>();
  call->onComplete = std::move(callback);
  call->nested = true;
  double start = std::max(0.0, at);
  duration = static_cast<float>(std::max<double>(duration, start));
  // Callbacks do not move the join point: a Join after a callback joins the last tween.
  children_.push_back({std::move(call), start, 0.0});
  return true;
}

void SequenceCore::KillChildren() {
  // The list is emptied first, so code run by the kills cannot disturb this loop.
  auto children = std::move(children_);
  children_.clear();
  for (Child& c : children) c.tween->KillSilently();
}

void SequenceCore::RewindState() {
  // Last first, as at a new loop in Apply.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) it->tween->Rewind();
  lastTime_ = 0;
  lastLoop_ = 0;
}

// Forward moves visit children in list order, backward moves in reverse, so effects on a shared
// property are undone in the opposite order.
void SequenceCore::MoveChildren(double from, double to) {
  // Copies of the pointers: a child's callback may kill this sequence and clear the list.
  if (to >= from) {
    for (size_t i = 0; i < children_.size() && !killed; ++i) {
      Child c = children_[i];
      if (to < c.start || c.tween->killed) continue;
      // A finished child is not rendered again, or it would overwrite a later child that drives
      // the same property.
      if (c.tween->complete && to - c.start >= c.length) continue;
      c.tween->Goto(to - c.start, false);
    }
  } else {
    for (size_t i = children_.size(); i-- > 0 && !killed;) {
      // A callback may have cleared the list since the index was taken.
      if (i >= children_.size()) continue;
      Child c = children_[i];
      if (c.tween->killed || !c.tween->started) continue;
      // Moved to before its start, the child returns to its initial state without callbacks.
      if (to < c.start) {
        c.tween->Rewind();
      } else {
        c.tween->Goto(to - c.start, false);
      }
    }
  }
}

// Render has already mirrored the fraction for odd yoyo loops, so there the time falls and
// MoveChildren plays backwards. A fraction of 0.25 with a duration of 4 is time 1; an infinite
// time is cut to each child's length by its Goto.
void SequenceCore::Apply(int loop, float fraction) {
  // The ends are beyond every child rather than at `duration`: children's starts and lengths
  // are sums that need not add up to the very same number, and the last child must land.
  constexpr double kBeyond = std::numeric_limits<double>::infinity();
  double t = fraction >= 1.f   ? kBeyond
             : fraction <= 0.f ? -kBeyond
                               : static_cast<double>(fraction) * duration;
  if (loop != lastLoop_ && loopType != LoopType::Yoyo) {
    // A new loop starts from the beginning: children go back to their start values, last
    // first, so each property ends at the value it had before the sequence first touched it.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) it->tween->Rewind();
    lastTime_ = 0;
  }
  lastLoop_ = loop;
  double from = lastTime_;
  // Stored before the children move, because their callbacks may come back into this sequence.
  lastTime_ = t;
  MoveChildren(from, t);
}

void SequenceCore::Release() {
  TweenCore::Release();
  children_.clear();
}

}  // namespace platform
