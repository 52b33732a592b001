#pragma once
// `snackbar content check`: loads every designer file the game reads and checks what loading
// alone cannot see (see maps/content_check.h). Prints a line per map; exits 1 on any problem.

#include <iosfwd>
#include <string>
#include <vector>

// `args` follows the word "content"; returns the process exit code.
int RunContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
