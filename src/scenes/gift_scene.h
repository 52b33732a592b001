#pragma once
// The play scene's gifts: the daily calendar behind the HUD's Daily button, the visitor with
// its gift window and the new-menu pot that the product lines' unlock gems fly into.

namespace platform {
class GameObject;
}
class DailyRewardUI;
class RandomReward;
class UnlockReward;

struct GiftScene {
  DailyRewardUI* daily = nullptr;
  RandomReward* visitor = nullptr;
  UnlockReward* pot = nullptr;
};

// Builds the pieces into the scene being built: the visitor and the pot on the HUD's panels,
// the windows on a popup canvas above them. The HUD is found when the map has spawned.
GiftScene AttachGifts(platform::GameObject* panels);
