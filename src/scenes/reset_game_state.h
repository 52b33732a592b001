#pragma once
// Puts every process-wide piece of the game back as a fresh process has it: the engine with its
// scenes, time, audio and localisation; the drawing services; the stores (save, event registry,
// channels, catalogue, grid, sounds); the template registry; the installed services; the clock,
// the random source and the data folder. Tests call it around each case, the benches between
// runs and the game on its way out. The resource root and the log sink are the caller's
// configuration and are left as they are.
//
// It lives with the play scene because it has to know every subsystem, as that scene does.

void ResetGameState();
