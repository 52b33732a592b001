#pragma once
// The daily reward calendar built in code with every DailyRewardUI reference wired: six day
// tiles in two rows of three and the wide day-7 tile under them, each with its gems, a claim
// button while open and a stamp once collected.

namespace platform {
class GameObject;
}
class DailyRewardUI;
struct DailyRewardStats;

// Builds the window under a screen canvas (inside a build scope, so the components wake wired).
DailyRewardUI* BuildDailyRewardUI(platform::GameObject* parent, const DailyRewardStats& stats);
