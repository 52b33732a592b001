#pragma once
// A regular staff member. Unlocked by a map upgrade and opened from a box the first time: locked
// (box hidden until shown) -> box shown -> opening (0.7 s) -> working. A member whose box was
// opened before a reload is unlocked without one when its upgrade is replayed.

#include "floor/custom_staff_base.h"

class AudioPlayEventChannel;
class Box;
class ButtonAnimationBase;

class CustomStaffNormal : public CustomStaffBase {
 public:
  static constexpr float SHOW_FIGURE_DELAY = 0.45f;  // real seconds from the tap
  static constexpr float WORK_DELAY = 0.7f;

  Box* boxAnimtion = nullptr;
  bool isUnlock = false;
  bool isShowUnbox = false;  // not saved
  AudioPlayEventChannel* unboxEffect = nullptr;
  AudioPlayEventChannel* boxApperEffect = nullptr;
  ButtonAnimationBase* unboxBtn = nullptr;  // fetched at INIT_DONE

  bool IsUnlock() const { return isUnlock; }
  bool IsShowUnbox() const { return isShowUnbox; }

  void InitDoneBase() override { Init(); }
  void Init();
  void InitButton();
  // Box shown exactly while locked; the figure while unlocked, when it also becomes free.
  void UpdateStatusBody();
  void ShowUnbox();
  void CallBack_ClickUnbox();
  void ChangeUnlock(bool isUlock) { isUnlock = isUlock; }
  void SetShowUnbox(bool isEnable) { isShowUnbox = isEnable; }
  void SetBoxAnimationStatus(bool isEnable);
};
