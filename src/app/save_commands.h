#pragma once
// `snackbar save dump [FILE]` and `snackbar save check FILE`: read a save without touching it.

#include <iosfwd>
#include <string>
#include <vector>

// `args` follows the word "save"; returns the process exit code.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
