#pragma once
// The short celebration over the screen when a booster is granted: the booster's icon, title
// and subtitle drop in, the icon flies down beside the time left, which is read once before the
// grant and again after it (in red for a moment, so the player sees it grow), then it all fades
// out. One run at a time; a second grant while one runs restarts it on the same objects.
//
// Grant() is the way a source hands out a global booster with this announcement: the shown
// grant is the real BuffGlobalData::Buff call, run while the popup sets up.

#include <functional>
#include <string>
#include <vector>

#include "core/listener_list.h"
#include "data/buff_global_data.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "ui/popup_animation_base.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class LocalizeEvent;

// Selects the look of the announcement.
enum class BuffGlobalType : int { X5_REVENUE = 0, X2_REVENUE = 1, SPEED = 2 };

struct GlobalBuffConfig {
  BuffGlobalType type = BuffGlobalType::X5_REVENUE;
  std::string icon;  // sprite
  platform::LocalizedString titleLocalized;
  platform::LocalizedString subTitleLocalized;
};

// A text read when the popup shows it (the time left of a booster, say), not when it was asked.
using IMethod = std::function<std::string()>;

class GlobalBuffIntroUI : public PopupAnimationBase {
 public:
  // The one of the running scene; null when it has none.
  static GlobalBuffIntroUI* Instance() { return instance_; }

  std::vector<GlobalBuffConfig> buffGlobalConfigs;  // by BuffGlobalType
  platform::Image* icon = nullptr;
  platform::CanvasGroup* content = nullptr;  // fades in and out; its object moves
  platform::Text* cooldownText = nullptr;
  LocalizeEvent* titleLocalizedEvent = nullptr;     // variables "title" and "pack_name"
  LocalizeEvent* subTitleLocalizedEvent = nullptr;  // variable "subtitle"
  platform::GameObject* cooldown = nullptr;         // the pill around the time text
  platform::GameObject* moveStep1 = nullptr;        // where the icon hops first
  platform::GameObject* moveStep2 = nullptr;        // where it lands, beside the time
  platform::GameObject* moveStep3 = nullptr;        // where the time text nudges to
  ListenerChain<> OnCompleteIntroBuff;              // the run has finished

  // Shows the announcement of `kind`; `onSetupComplete` (the grant) runs once the texts hold
  // the time before it.
  void ShowGlobalBuff(BuffGlobalType kind, IMethod provider, std::function<void()> onSetupComplete,
                      const std::string& packName = "");
  void SetupGlobalBuff(BuffGlobalType kind, const IMethod& provider,
                       const std::function<void()>& onSetupComplete, const std::string& packName);
  void PlayAnimtionShow(IMethod provider);
  // Null when the kind has no look configured.
  const GlobalBuffConfig* GetGlobalBuffConfig(BuffGlobalType kind) const;
  void SetContentValue(const IMethod& provider);
  void SetIcon(const std::string& sprite);
  void SetTextInfo(const std::string& text);
  void HidePopup();

  // Grants `buff` at `rate` for `minutes` (stacking on a running one, saved) and, when the scene
  // has the popup, announces it with the look of the booster and its time left.
  static void Grant(BuffType buff, float rate, int minutes);

  void OnRegisterEvent() override;

 protected:
  void OnAwake() override { instance_ = this; }
  void OnDestroyed() override;

 private:
  void CaptureRest();
  void StopRun();
  void ResetPieces();

  static inline GlobalBuffIntroUI* instance_ = nullptr;
  platform::Vector3 iconRest_{};
  bool restCaptured_ = false;
  platform::Tween run_, rise_, leave_;  // the icon's flight, the content's rise, the leave
};
