/*
 * Fills one offer row and passes its button on to the owning list. The click reads the owner and
 * stats at the moment it happens, so a repeated Setup can change the owner without adding a second
 * listener.
 */
#include "progression/invite_helper_element.h"

#include "platform/skeleton_animation.h"
#include "progression/invite_helper_look.h"
#include "progression/invite_helper_ui.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

void InviteHelperElement::Setup(InviteHelperUI* owner) {
  inviteHelperUI = owner;
  invite_helper::ShowLook(skeletonGraphic, customBuffStats);
  invite_helper::ShowTexts(title, descreptionLocalizeEvent, customBuffStats);
  if (bound_ || !inviteButton) return;
  bound_ = true;
  inviteButton->onButtonClick.AddListener([this] {
    if (inviteHelperUI) inviteHelperUI->Invite(customBuffStats);
  });
}
