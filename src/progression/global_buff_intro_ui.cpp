/*
 * Announces a booster with an animated popup and applies the booster along the way. Grant packs
 * the data change into a callback; SetupGlobalBuff fills in the title, icon and time left, then
 * runs that callback; PlayAnimtionShow starts the rise and the icon's flight, reads the time again
 * when the icon lands, and ends in HidePopup. For a restart, StopRun ends the running tweens and
 * ResetPieces puts the icon, time text and pill back.
 */
#include "progression/global_buff_intro_ui.h"

#include "data/data_manager.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"
#include "ui/localize_event.h"

namespace {

using platform::Sequence;
using platform::Tween;
using platform::Vector3;
namespace props = platform::tween_props;

constexpr float kFade = 0.2f;
constexpr Vector3 kContentStart{0, 65, 0}, kContentRise{0, 335, 0}, kContentRest{0, 265, 0};
constexpr Vector3 kContentLeave{0, 400, 0};
constexpr platform::Color kRed{1, 0, 0, 1};

BuffGlobalType KindOf(BuffType buff) {
  switch (buff) {
    case BuffType::GOLD_BOOSTER_X5:
      return BuffGlobalType::X5_REVENUE;
    case BuffType::GOLD_BOOSTER_X2:
      return BuffGlobalType::X2_REVENUE;
    case BuffType::STAFF_SPEED:
      break;
  }
  return BuffGlobalType::SPEED;
}

}  // namespace

void GlobalBuffIntroUI::OnRegisterEvent() {
  PopupAnimationBase::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &GlobalBuffIntroUI::CaptureRest);
}

void GlobalBuffIntroUI::OnDestroyed() {
  if (instance_ == this) instance_ = nullptr;
}

// Runs at INIT and again from SetupGlobalBuff, in case that event has not come yet. Only the first
// reading counts, since the flight later moves the icon under another parent.
void GlobalBuffIntroUI::CaptureRest() {
  if (!icon || restCaptured_) return;
  iconRest_ = icon->transform()->localPosition();
  restCaptured_ = true;
}

void GlobalBuffIntroUI::Grant(BuffType buff, float rate, int minutes) {
  // The grant goes down one of two paths, directly without a popup or through onSetupComplete with
  // one, so the booster is applied once either way.
  auto grant = [buff, rate, minutes] {
    DataManager::Instance().LocalData().BuffGlobalData().Buff(buff, rate, minutes);
    DataManager::MarkDataChange();
  };
  GlobalBuffIntroUI* intro = Instance();
  if (!intro) {
    grant();
    return;
  }
  intro->ShowGlobalBuff(
      KindOf(buff),
      [buff] {
        return DataManager::Instance()
            .LocalData()
            .BuffGlobalData()
            .GetBuff(buff)
            .GetBuffCooldownString();
      },
      grant);
}

const GlobalBuffConfig* GlobalBuffIntroUI::GetGlobalBuffConfig(BuffGlobalType kind) const {
  // The list has to stand in enum order, X5_REVENUE at 0, X2_REVENUE at 1, SPEED at 2, as the type
  // field is not consulted. A negative kind turns into a huge size_t and gets null like any index
  // past the end.
  const auto index = static_cast<size_t>(kind);
  return index < buffGlobalConfigs.size() ? &buffGlobalConfigs[index] : nullptr;
}

void GlobalBuffIntroUI::ShowGlobalBuff(BuffGlobalType kind, IMethod provider,
                                       std::function<void()> onSetupComplete,
                                       const std::string& packName) {
  SetupGlobalBuff(kind, provider, onSetupComplete, packName);
  PlayAnimtionShow(std::move(provider));
}

void GlobalBuffIntroUI::SetupGlobalBuff(BuffGlobalType kind, const IMethod& provider,
                                        const std::function<void()>& onSetupComplete,
                                        const std::string& packName) {
  CaptureRest();
  if (const GlobalBuffConfig* config = GetGlobalBuffConfig(kind)) {
    if (titleLocalizedEvent) {
      titleLocalizedEvent->Add("title", config->titleLocalized);
      titleLocalizedEvent->Add("pack_name", packName);
      titleLocalizedEvent->Refresh();
    }
    if (subTitleLocalizedEvent) {
      subTitleLocalizedEvent->Add("subtitle", config->subTitleLocalized);
      subTitleLocalizedEvent->Refresh();
    }
    SetIcon(config->icon);
  }
  // The old time has to be in the text before the grant changes it. The callback runs outside the
  // config check, so a kind without a look still gets its booster.
  SetContentValue(provider);
  if (onSetupComplete) onSetupComplete();
}

void GlobalBuffIntroUI::SetContentValue(const IMethod& provider) {
  if (provider) SetTextInfo(provider());
}

void GlobalBuffIntroUI::SetIcon(const std::string& sprite) {
  if (icon && !sprite.empty()) icon->SetSprite(sprite);
}

void GlobalBuffIntroUI::SetTextInfo(const std::string& text) {
  if (cooldownText) cooldownText->SetText(text);
}

void GlobalBuffIntroUI::StopRun() {
  for (Tween* tween : {&run_, &rise_, &leave_}) {
    if (tween->IsActive()) tween->Kill();
  }
  // The alpha fades are not kept in a member, so they have to be found by the group they act on.
  for (const void* target :
       {static_cast<const void*>(content), static_cast<const void*>(canvasGroup)}) {
    if (target) Tween::KillTweensOf(target);
  }
}

void GlobalBuffIntroUI::ResetPieces() {
  if (icon && content) {
    // The flight hangs the icon under moveStep2 while iconRest_ is measured inside content, so the
    // parent has to be restored before the position.
    icon->transform()->SetParent(&content->gameObject()->transform(), false);
    icon->transform()->SetLocalPosition(iconRest_);
    icon->transform()->SetLocalScale({1, 1, 1});
  }
  if (cooldownText) {
    cooldownText->transform()->SetLocalPosition({0, 0, 0});
    cooldownText->color = platform::Color::white();
  }
  if (cooldown) cooldown->transform().SetLocalScale({1, 1, 1});
}

void GlobalBuffIntroUI::PlayAnimtionShow(IMethod provider) {
  // Tweens go first: one still running would move the pieces again after the reset. canvasGroup
  // then fades in from whatever alpha it has, while content starts again at 0.
  StopRun();
  ResetPieces();
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = true;
    Tween::To(props::Alpha(canvasGroup), 1.f, kFade);
  }
  RaisePopupShow();
  OnShow();
  if (!content) return;
  platform::Transform* box = &content->gameObject()->transform();
  content->alpha = 0;
  Tween::To(props::Alpha(content), 1.f, kFade);
  box->SetLocalPosition(kContentStart);
  rise_ = Sequence::Create()
              .Append(Tween::LocalMove(box, kContentRise, 0.2f))
              .Append(Tween::LocalMove(box, kContentRest, 0.25f));
  rise_.SetLink(gameObject());

  if (!icon || !moveStep1 || !moveStep2 || !cooldown || !cooldownText) return;
  platform::Transform* iconT = icon->transform();
  platform::Transform* textT = cooldownText->transform();
  platform::Transform* pill = &cooldown->transform();
  platform::Transform* stepParent = moveStep2->transform().parent();
  Sequence run = Sequence::Create();
  run.SetLink(gameObject());
  run_ = run;
  // Join runs beside the step before it, Append after everything so far. The hop ends at 0.425 s;
  // two squashes and a pause bring the change of parent to 0.775 s, which keeps the world position
  // so the icon does not jump. It lands at 0.975 s, when the time turns red and is read again. The
  // text is white at 1.225 s and, when stepParent exists, HidePopup runs at 1.925 s.
  run.AppendInterval(0.2f)
      .Append(Tween::LocalMove(iconT, moveStep1->transform().localPosition(), 0.225f))
      .Join(Tween::Scale(iconT, {0.7f, 1.2f, 1}, 0.075f))
      .Append(Tween::Scale(iconT, {1.2f, 0.8f, 1}, 0.05f))
      .Append(Tween::Scale(iconT, {1, 1, 1}, 0.05f))
      .AppendInterval(0.25f)
      .AppendCallback([iconT, step = &moveStep2->transform()] { iconT->SetParent(step, true); })
      .Append(Tween::LocalMove(iconT, {0, 0, 0}, 0.2f))
      .Join(Tween::Scale(iconT, 0.7f, 0.2f))
      .AppendCallback([this, provider] {
        cooldownText->color = kRed;
        SetContentValue(provider);
      })
      .Append(Tween::Scale(pill, 1.4f, 0.2f))
      .Join(Tween::Scale(iconT, {0.8f, 0.8f, 1}, 0.1f))
      .Join(Tween::LocalMove(textT, moveStep3 ? moveStep3->transform().localPosition() : Vector3{},
                             0.075f))
      .AppendInterval(0.05f)
      .AppendCallback([this] { cooldownText->color = platform::Color::white(); });
  if (stepParent) {
    run.Append(Tween::Scale(stepParent, 1.f, 0.2f)).Join(Tween::Scale(iconT, 0.7f, 0.1f));
  }
  run.AppendInterval(0.5f).AppendCallback([this] { HidePopup(); });
}

void GlobalBuffIntroUI::HidePopup() {
  // Normally runs when the 0.2 s leave ends, so the pieces jump back once they have faded out.
  // Input stays blocked until the listeners have been told.
  auto finish = [this] {
    ResetPieces();
    OnHide();
    OnCompleteIntroBuff();
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
  };
  if (!content || !canvasGroup) {
    finish();
    return;
  }
  Tween::To(props::Alpha(content), 0.f, kFade);
  Tween::To(props::Alpha(canvasGroup), 0.f, kFade);
  leave_ = Tween::LocalMove(&content->gameObject()->transform(), kContentLeave, kFade);
  leave_.SetLink(gameObject()).OnComplete(finish);
}
