#pragma once
// The map pass windows built in code: the overview of the map groups, one group's pass with a
// row per map, and the reward window after a claim, every reference wired.

namespace platform {
class GameObject;
}
class ArenaPassUI;

// Builds the three windows under a screen canvas, hidden; the overview opens on
// kOpenMapPassChannel.
ArenaPassUI* AttachMapPass(platform::GameObject* canvas);
