#pragma once
// The HUD's button columns down both sides of the screen. The map layouts are framed so that
// their product lines stay clear of them (tools/mapgen keeps the same share), so a button
// moved inwards would cover the lines a player taps.

namespace hud_columns {

inline constexpr float kReferenceWidth = 1080;  // the HUD's canvas width
inline constexpr float kMargin = 20;            // from the screen's edge to a button
inline constexpr float kButton = 132;           // a side button, caption under it
// How much of the screen's width each column takes, the buttons' inner edges included.
inline constexpr float kShare = 0.141f;

static_assert(kMargin + kButton <= kShare * kReferenceWidth, "side buttons overhang their column");

}  // namespace hud_columns
