#pragma once
// What the helper windows show of a helper: its figure standing idle, its name and what it does.

namespace platform {
class SkeletonGraphic;
}
class LocalizeEvent;
struct CustomBuffStats;

namespace invite_helper {

// A look that cannot be loaded keeps the figure's previous one.
void ShowLook(platform::SkeletonGraphic* figure, const CustomBuffStats& stats);
void ShowTexts(LocalizeEvent* name, LocalizeEvent* description, const CustomBuffStats& stats);

}  // namespace invite_helper
