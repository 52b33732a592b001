#pragma once
// A scene transition: covers the screen before a scene is left, follows the background load and
// uncovers the new scene. The loader keeps one spawned copy per transition class.

#include <functional>
#include <string>

#include "platform/component.h"

namespace KVR::Common {

class AnimLoadSceneBase : public platform::Component {
 public:
  using Callback = std::function<void()>;

  // Covers the screen, then calls onComplete; the base has nothing to cover and calls it at once.
  virtual void BeforeLoad(const std::string& sceneName, Callback onComplete);
  virtual void StartLoad(const std::string& sceneName) { (void)sceneName; }
  virtual void UpdateLoad(float progress) { (void)progress; }
  // Uncovers the new scene; a kind that reports its end calls onComplete.
  virtual void EndLoad(const std::string& sceneName, Callback onComplete) {
    (void)sceneName;
    (void)onComplete;
  }

  // The default transition waits hidden until its first use.
  void SetupDefault();
};

}  // namespace KVR::Common
