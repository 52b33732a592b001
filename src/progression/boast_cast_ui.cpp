/*
 * Plays the banner as a chain of tweens: ShowMessage picks and fills the sentence, Animate slides
 * it in and waits, and Hide slides it out and ends with OnHide. Both directions share sequence_,
 * so each kills the running one before building its own.
 */
#include "progression/boast_cast_ui.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/tween_ui.h"
#include "progression/current_map.h"
#include "ui/localize_event.h"

using platform::tween_props::Alpha;

void BoastCastUI::OnRegisterEvent() {
  PopupAnimationBase::OnRegisterEvent();
  RegisterEvent(EventNameType::BOAST_CAST, &BoastCastUI::ShowMessage);
  RegisterEvent(EventNameType::NOT_ENOUGH_GEMS, &BoastCastUI::OnNotEnoughGems);
}

void BoastCastUI::OnDestroyed() {
  // The callbacks in the sequence capture this, so none may run after the banner is gone.
  sequence_.Kill();
  if (instance == this) instance = nullptr;
}

void BoastCastUI::OnNotEnoughGems() {
  if (errorEffect) errorEffect->RaiseEvent();
  if (current_map::Index() > LAST_MAP_INDEX_WITH_BANNER) return;
  ShowMessage(BoastCastMessage(BoastCastType::NOT_ENOUGH_GEMS));
}

void BoastCastUI::ShowMessage(const BoastCastMessage& message) {
  if (IsShow()) return;
  const auto index = static_cast<size_t>(message.Type());
  // The type is the position in the list, so the configs must stand in enum order; a negative
  // value turns into a huge index and is refused here too.
  if (index >= boardCastConfigs.size()) {
    platform::Log::Warning("Broadcast banner: no sentence for message type " +
                           std::to_string(static_cast<int>(message.Type())));
    return;
  }
  platform::LocalizedString sentence = boardCastConfigs[index].LocalizedString();
  if (message.Type() == BoastCastType::COMPLETE_STAGE) {
    if (auto* stage = dynamic_cast<const CompleteStageBoastCastMessage*>(&message)) {
      sentence.Add("mapName", stage->MapName());
    }
  }
  if (localizeSubtitleEvent) {
    localizeSubtitleEvent->Add("message", sentence);
    localizeSubtitleEvent->Refresh();
  }
  Animate();
}

void BoastCastUI::Animate() {
  if (!canvasGroup || !content) return;
  auto* contentGroup = content->GetComponent<platform::CanvasGroup>();
  platform::Transform* trans = &content->transform();
  // A slide-out may still be running, and its last callback would report the new banner as hidden.
  sequence_.Kill();
  canvasGroup->blocksRaycasts = true;
  if (contentGroup) contentGroup->alpha = 0;
  trans->SetLocalPosition({0, START_Y, trans->localPosition().z});
  // Append starts a step and Join runs beside it: 0.2 s rising from 200 to 435, 0.25 s settling at
  // 385, 2 s of rest, so Hide comes after about 2.45 s.
  sequence_ = platform::Sequence::Create();
  sequence_.Append(platform::Tween::To(Alpha(canvasGroup), 1.f, FADE_SECONDS));
  if (contentGroup) sequence_.Join(platform::Tween::To(Alpha(contentGroup), 1.f, FADE_SECONDS));
  sequence_.Join(platform::Tween::LocalMoveY(trans, OVERSHOOT_Y, FADE_SECONDS));
  sequence_.Append(platform::Tween::LocalMoveY(trans, REST_Y, 0.25f));
  sequence_.AppendInterval(SHOW_SECONDS);
  sequence_.AppendCallback([this] { Hide(); });
}

void BoastCastUI::Hide() {
  if (!canvasGroup || !content) return;
  // Released at once, so the next message may show while this one slides out.
  canvasGroup->blocksRaycasts = false;
  // When Hide is called early, this also drops the pending callback that would call it again.
  sequence_.Kill();
  auto* contentGroup = content->GetComponent<platform::CanvasGroup>();
  sequence_ = platform::Sequence::Create();
  sequence_.Append(platform::Tween::To(Alpha(canvasGroup), 0.f, FADE_SECONDS));
  if (contentGroup) sequence_.Join(platform::Tween::To(Alpha(contentGroup), 0.f, FADE_SECONDS));
  sequence_.Join(platform::Tween::LocalMoveY(&content->transform(), LEAVE_Y, FADE_SECONDS));
  sequence_.AppendCallback([this] { OnHide(); });
}
