#pragma once
// Reward kinds that fly into a counter; the value indexes AllMagnetControl::magnetObjects.

enum class MagnetType {
  COIN = 0,
  DIAMOND = 1,
  UNLOCK_REWARD = 4,
};
