#pragma once
// The small reward pieces of play built in code with their references wired: the visitor
// with its gift window, the new-menu pot on the HUD's left column and the new-map banner.

namespace platform {
class GameObject;
}
class IntroUnlockUI;
class RandomReward;
class UnlockReward;

// Each builds under a stretched screen-canvas object (inside a build scope, so the components
// wake wired). The visitor's gift window goes under `popupParent`, above the HUD.
RandomReward* BuildRandomReward(platform::GameObject* parent, platform::GameObject* popupParent);
UnlockReward* BuildUnlockReward(platform::GameObject* parent);
IntroUnlockUI* BuildIntroUnlockUI(platform::GameObject* parent);
