#pragma once
// The helper windows built in code: the invitation list (a row per helper of the catalogue),
// the stay-or-go question and the on-duty information. One channel opens whichever of them the
// helper's state allows; the HUD's helper button and the sleeping helper raise it.

namespace platform {
class GameObject;
}

inline constexpr const char* kInviteHelperTemplate = "InviteHelperUI";
inline constexpr const char* kInviteHelperAskTemplate = "InviteHelperAskUI";
inline constexpr const char* kInviteHelperInforTemplate = "InviteHelperInforUI";
inline constexpr const char* kOpenInviteHelperChannel = "Open invite helper";

void RegisterInviteHelperTemplates();

// The three windows under `canvas`.
void AttachInviteHelper(platform::GameObject* canvas);
