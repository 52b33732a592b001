#pragma once
// The play scene's map-upgrade windows: the upgrade list (opened by the HUD's upgrade button
// through its channel) with the piggy panel that gem flies fill, the gem prompt beside it, the
// piggy bank's window (the piggy in the list opens it), the Perks window (the HUD's Perks button)
// and the broadcast banner on top.

namespace platform {
class GameObject;
}
class UpgradePopup;

// Instantiates the windows under `canvas` (a screen canvas) in drawing order.
UpgradePopup* AttachUpgradePopups(platform::GameObject* canvas);
