#pragma once
// Runs every active tween once per frame in the engine's tween phase. Created with the engine
// on first use and dropped with it, so an engine reset leaves no tween (and no callback
// holding game objects) behind.
//
// The active list may change while it is walked: tweens created by a callback start the next
// frame, killed ones are only flagged and are swept after the walk.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ease.h"
#include "platform/tween_core.h"

namespace platform {

class GameObject;

enum class TweenLogBehaviour {
  ErrorsOnly,
  Default,  // warnings and errors
  Verbose,  // also why a tween stopped on its own
};

struct TweenSettings {
  // Callbacks and setters that throw are logged and their tween killed; without it they throw
  // out of the frame.
  bool useSafeMode = true;
  TweenLogBehaviour logBehaviour = TweenLogBehaviour::Default;
  Ease defaultEase = Ease::OutQuad;
};

class TweenManager {
 public:
  // Made on first use; lives until its reset.
  static TweenManager& Instance();
  // The manager of the running engine, or null when no tween was made since the last reset.
  static TweenManager* Existing();

  TweenSettings settings;
  // Set by Setup; a fresh engine starts without it.
  bool initialised = false;

  void Setup(TweenSettings s);
  void SetTweensCapacity(int tweeners, int sequences);

  void Add(std::shared_ptr<TweenCore> tween);
  // One frame; called by the engine's tween phase.
  void Update();

  // Top-level tweens whose target is `target` (sequences match their own target, not their
  // children's). Returns how many were killed.
  int KillByTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  int PauseByTarget(const void* target);
  int PlayByTarget(const void* target);
  bool IsTweening(const void* target) const;
  // Active top-level tweens, nested ones not counted.
  size_t ActiveCount() const;

  static void Warn(std::string_view message);
  static void Verbose(std::string_view message);

 private:
  template <class F>
  void Guard(TweenCore& tween, F&& f);
  void Sweep();

  std::vector<std::shared_ptr<TweenCore>> active_;
  int walking_ = 0;
};

// Hidden component on every object a tween writes to. Its destruction marks the object's life
// token dead, so tweens still holding the object stop before touching it again. Destruction
// rather than OnDestroy: an object that never became active gets no OnDestroy.
class TweenLink : public Component {
 public:
  ~TweenLink() override;
  static std::shared_ptr<const TweenTargetLife> LifeOf(GameObject* object);

 private:
  std::shared_ptr<TweenTargetLife> life_ = std::make_shared<TweenTargetLife>();
};

}  // namespace platform
