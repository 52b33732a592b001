/*
 * Each press does one thing: it closes a popup or, failing that, opens the quit prompt.
 */
#include "ui/back_key.h"

#include "platform/input.h"
#include "ui/popup_stack.h"
#include "ui/quit_confirm_ui.h"

void BackKey::Update() {
  if (!platform::Input::GetBackDown()) return;
  if (PopupStack::CloseTop()) return;
  if (quitConfirm) quitConfirm->Show();
}
