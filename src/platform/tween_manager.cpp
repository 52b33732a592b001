/*
 * Steps the top-level tweens once per frame and offers bulk kill, pause and play over the same
 * list. Update, KillByTarget and KillAll raise walking_ while they go through active_ by index, so
 * tweens are only flagged during a walk and Sweep erases them once the outermost walk has ended.
 * Calls into a tween from these walks pass through Guard, which decides whether an exception ends
 * that one tween or leaves the frame.
 */
#include "platform/tween_manager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {
namespace {
// The engine's tween system owns the manager; this only observes it, so it expires when the
// engine is reset.
std::weak_ptr<TweenManager> g_manager;
}  // namespace

TweenManager& TweenManager::Instance() {
  if (auto existing = g_manager.lock()) return *existing;
  auto manager = std::make_shared<TweenManager>();
  g_manager = manager;
  // The copy captured here keeps the manager alive after the return; with g_manager alone it would
  // expire at once.
  Engine::Instance().AddSystem(FramePhase::Tweens, [manager] { manager->Update(); });
  return *manager;
}

TweenManager* TweenManager::Existing() {
  return g_manager.lock().get();
}

void TweenManager::Setup(TweenSettings s) {
  settings = s;
  initialised = true;
}

void TweenManager::SetTweensCapacity(int tweeners, int sequences) {
  active_.reserve(static_cast<size_t>(std::max(0, tweeners) + std::max(0, sequences)));
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) active_.push_back(std::move(tween));
}

void TweenManager::Warn(std::string_view message) {
  TweenManager* m = Existing();
  // Without a manager a warning is still logged, while Verbose stays silent.
  if (m && m->settings.logBehaviour == TweenLogBehaviour::ErrorsOnly) return;
  Log::Warning(std::string("tween: ") + std::string(message));
}

void TweenManager::Verbose(std::string_view message) {
  TweenManager* m = Existing();
  if (m && m->settings.logBehaviour == TweenLogBehaviour::Verbose) {
    Log::Debug(std::string("tween: ") + std::string(message));
  }
}

template <class F>
void TweenManager::Guard(TweenCore& tween, F&& f) {
  if (!settings.useSafeMode) {
    f();
    return;
  }
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween failed and was killed: ") + e.what());
    // Silent, so that no callback of the failing tween runs again.
    tween.KillSilently();
  } catch (...) {
    Log::Error("tween failed and was killed");
    tween.KillSilently();
  }
}

void TweenManager::Update() {
  ++walking_;
  double dt = Time::deltaTime();
  double realDt = Time::unscaledDeltaTime();
  size_t count = active_.size();  // tweens added by callbacks wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> t = active_[i];  // a callback may kill or reset the list
    // A tween adopted by a sequence stays listed until the next sweep; advancing it here as well
    // would play it twice.
    if (t->killed || t->nested) continue;
    Guard(*t, [&] {
      t->Advance(t->unscaled ? realDt : dt);
      // Advance can itself kill the tween, so this is tested before `complete`.
      if (t->killed) {
        if (!t->TargetsAlive()) Verbose("killed: its target was destroyed");
      } else if (t->complete) {
        t->Kill(false);
      }
    });
  }
  --walking_;
  Sweep();
}

void TweenManager::Sweep() {
  // KillAll called from a tween callback takes walking_ from 1 to 2 and back, so its sweep stops
  // here and Update's own sweep erases the entries.
  if (walking_ > 0) return;
  std::erase_if(active_, [](const auto& t) { return t->killed || t->nested; });
}

int TweenManager::KillByTarget(const void* target, bool complete) {
  // Tweens without a target hold null, so a null argument would otherwise kill all of them.
  if (!target) return 0;
  ++walking_;
  int n = 0;
  // The size is read again on each pass, so tweens added by a kill callback are visited too,
  // unlike in Update.
  for (size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<TweenCore> t = active_[i];
    if (t->killed || t->nested || t->target != target) continue;
    Guard(*t, [&] { t->Kill(complete); });
    t->killed = true;
    ++n;
  }
  --walking_;
  Sweep();
  return n;
}

int TweenManager::KillAll(bool complete) {
  ++walking_;
  int n = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<TweenCore> t = active_[i];
    if (t->killed || t->nested) continue;
    Guard(*t, [&] { t->Kill(complete); });
    t->killed = true;
    ++n;
  }
  --walking_;
  Sweep();
  return n;
}

int TweenManager::PauseByTarget(const void* target) {
  int n = 0;
  for (auto& t : active_) {
    if (!t->killed && !t->nested && t->target == target && t->playing) {
      t->playing = false;
      ++n;
    }
  }
  return n;
}

int TweenManager::PlayByTarget(const void* target) {
  int n = 0;
  for (auto& t : active_) {
    if (!t->killed && !t->nested && t->target == target && !t->playing) {
      t->playing = true;
      ++n;
    }
  }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(active_.begin(), active_.end(), [target](const auto& t) {
    return !t->killed && !t->nested && t->target == target && t->playing;
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(),
                                           [](const auto& t) { return !t->killed && !t->nested; }));
}

TweenLink::~TweenLink() {
  // Tweens share ownership of the token, so they can still read it after this component is gone.
  life_->alive = false;
}

std::shared_ptr<const TweenTargetLife> TweenLink::LifeOf(GameObject* object) {
  if (!object) return nullptr;
  TweenLink* link = object->GetComponent<TweenLink>();
  // Added once and found again later, so the tweens of one object share one token.
  if (!link) link = object->AddComponent<TweenLink>();
  return link->life_;
}

}  // namespace platform
