/*
 * Hands the arguments after the program name to the parser and settles errors, help and version
 * itself, so RunGame starts only for a usable command line.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "core/version.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "snackbar: %s\n", cl.error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("snackbar %s\n", GameVersion());
    return 0;
  }
  return RunGame(cl);
}
