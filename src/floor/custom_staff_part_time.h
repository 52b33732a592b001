#pragma once
// The invited part-time helper: hired for MAX_BUFF_TIME seconds of play with one of four
// bonuses (faster cooking, more revenue, faster walking, or all three). Absent (figure hidden)
// -> hired (the bonus's look, working, time bar running) -> asleep when the time is up (it
// finishes its task, then sleeps where it stands with the offer to hire again). Every part-time
// member of the map counts down the same saved record.

#include "floor/custom_staff_base.h"

class ButtonAnimationBase;
class BarImageAnimation;
struct CustomPartTimeData;
enum class CustomBuffType : int;

class CustomStaffPartTime : public CustomStaffBase {
 public:
  static constexpr int MAX_BUFF_TIME = 300;   // seconds of one hire
  static constexpr int MAX_DELAY_TIME = 600;  // seconds before a dismissed helper returns
  static constexpr float TIME_BAR_SECONDS = 0.1f;

  platform::GameObject* timeBar = nullptr;
  platform::Image* timeBarFill = nullptr;
  platform::GameObject* waitPopup = nullptr;
  ButtonAnimationBase* showAskBtn = nullptr;  // opens the invite screen

  void InitBase() override;
  void Init();
  float GetBuffRate(CustomBuffType buffType) const;
  void PlayWait(float cooldown, WaitComplete OnComplete) override;
  float RevenueIncreaseRate() const override;
  float GetMovementSpeed() const override;
  void AddSelfToAvailable() override;
  void ChangeToWaitStatus();
  void HideWaitPopup();
  void HandlerTimeBar(const CustomPartTimeData& data);
  void SetTimeBarStatus(bool isEnable);
  void SetShowAskBtnStatus(bool isEnable);
  void SetupInviteStaff();
  void SetupSkeleton();
  bool TryGetSkeletonDataAssetForCustomeType(std::string& asset) const;

  void CallBack_InviteStaff();
  void CallBack_UpdatePartTime();
  bool IsAsleep() const { return asleep_; }

 private:
  platform::Routine ShowAfterFrames();
  bool asleep_ = false;
};

// The saved hire record; a default one while no save store exists.
CustomPartTimeData& PartTimeRecord();
