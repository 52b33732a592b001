#pragma once
// The offline revenue window built in code with every OfflineRevenueUI reference wired: the
// "Welcome back!" ribbon, the time away over the cap with its bar, the gold in big figures and
// the Collect and x2 buttons. Collect is the window's close button; the darkened background
// closes (and so collects) too.

namespace platform {
class GameObject;
}
class OfflineRevenueUI;

// Builds the window under a screen canvas (inside a build scope, so the components wake wired).
OfflineRevenueUI* BuildOfflineRevenueUI(platform::GameObject* parent);

// The window on its own canvas above the HUD, in the scene being built; it joins the load
// driver's start-of-game queue by itself.
OfflineRevenueUI* AttachOfflineRevenue();
