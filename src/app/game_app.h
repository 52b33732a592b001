#pragma once

#include "app/command_line.h"

// Sets up the engine from the command line, runs the game and returns the exit code.
int RunGame(const CommandLine& cl);
