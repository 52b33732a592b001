#pragma once
// The game-wide events the player data raises.

class DataEvents {
 public:
  // Gold or gems changed: the HUD and the price buttons refresh.
  static void RaiseGoldChange();
};
