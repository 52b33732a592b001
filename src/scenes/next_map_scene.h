#pragma once
// The play scene's way to the next map: the business growth window and the new-map banner on a
// popup canvas above the HUD, the HUD's business growth button opening the window, and the
// HUD's new-map banner joining the load driver's start-of-game queue.

namespace platform {
class GameObject;
}
class BusinessGrowthUI;
class IntroUI;
class IntroUnlockUI;
class MapLoadManager;

struct NextMapScene {
  BusinessGrowthUI* businessGrowth = nullptr;
  IntroUnlockUI* intro = nullptr;
};

// Builds the pieces into the scene being built. The HUD is found when the map has spawned (at
// INIT), so it may come as one of the driver's interface panels.
NextMapScene AttachNextMap(MapLoadManager* driver);

// The world view's greeting (confetti and a welcome banner for about three seconds), built
// under `canvas`; the play scene greets a new map with its banner instead.
IntroUI* BuildIntroGreeting(platform::GameObject* canvas);
