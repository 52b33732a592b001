/*
 * Maps the saved helper record, the offers, the video state and the window on screen to a single
 * next step. Nothing is remembered between calls: an invitation first yields OpenWindow, and once
 * the caller reports the list as shown, the same inputs yield Invite.
 */
#include "autoplay/helper_choice.h"

namespace {

// How much more the map gets out of the helper with this specialty.
float Gain(const CustomBuffStats& stats) {
  // Guards the division below. A gain of 0 also never beats the starting best, so such an offer is
  // not picked.
  if (stats.value <= 0.f) return 0.f;
  // A speed value of 0.5 counts as 1 / 0.5 = 2, level with another specialty of value 2; on a tie
  // the earlier offer stays.
  return stats.customBuffType == CustomBuffType::PRODUCTION_SPEED ? 1.f / stats.value : stats.value;
}

CustomBuffType BestOffer(const std::vector<CustomBuffStats>& offered, bool videoReady) {
  CustomBuffType best = CustomBuffType::NONE;
  float bestGain = 0.f;
  for (const CustomBuffStats& stats : offered) {
    if (stats.customBuffType == CustomBuffType::ALL) {
      if (videoReady) return CustomBuffType::ALL;
      continue;
    }
    if (Gain(stats) > bestGain) {
      best = stats.customBuffType;
      bestGain = Gain(stats);
    }
  }
  return best;
}

}  // namespace

HelperMove HelperWorthInviting(const CustomPartTimeData& record,
                               const std::vector<CustomBuffStats>& offered, bool videoReady,
                               HelperWindow shown) {
  using Step = HelperMove::Step;
  if (record.IsInvite() || record.IsCooldown()) {
    return {shown == HelperWindow::None ? Step::None : Step::CloseWindow};
  }
  if (record.IsWait()) {
    if (shown == HelperWindow::InviteList) return {Step::CloseWindow};
    if (shown == HelperWindow::None) return {Step::OpenWindow};
    return {videoReady ? Step::KeepOn : Step::LetGo};
  }
  const CustomBuffType best = BestOffer(offered, videoReady);
  if (best == CustomBuffType::NONE) {
    return {shown == HelperWindow::None ? Step::None : Step::CloseWindow};
  }
  // Invitations are made from the list, so the ask window has to go first.
  if (shown == HelperWindow::Ask) return {Step::CloseWindow};
  if (shown == HelperWindow::None) return {Step::OpenWindow};
  return {Step::Invite, best};
}
