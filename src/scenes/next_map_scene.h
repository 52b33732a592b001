#pragma once
// The play scene's way to the next map: the business growth window and the new-map intro on a
// popup canvas above the HUD, the HUD's business growth button opening the window, and the
// HUD's new-map intro joining the load driver's start-of-game queue.

class BusinessGrowthUI;
class IntroUI;
class MapLoadManager;

struct NextMapScene {
  BusinessGrowthUI* businessGrowth = nullptr;
  IntroUI* intro = nullptr;
};

// Builds the pieces into the scene being built. The HUD is found when the map has spawned (at
// INIT), so it may come as one of the driver's interface panels.
NextMapScene AttachNextMap(MapLoadManager* driver);
