#pragma once
// The development start on a chosen map: the save's current map becomes that level id (past
// the theme choice, in the saved theme order), and on request its product lines start at
// their top level, past its tutorial, so the way to the next map can be tried at once.

#include <string>

// Empty on success, else why the map cannot be started (no such level id in the catalogue,
// or a catalogue that does not load). Loads the save store.
std::string StartOnMap(int levelId, bool fullLines);
