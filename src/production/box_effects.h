#pragma once
// The box's moments made visible: a small pop of stars when it appears, a wide burst when it
// is opened. The effects sit beside the box, not on it, because an opened box hides itself
// while its burst is still flying.

class Box;

// Adds both effects next to `box` (under its parent, at its place) and hands them to it;
// `unit` scales them with the box.
void AddBoxEffects(Box* box, float unit = 1);
