#pragma once
// `snackbar analytics [FILE]`: what a play sent to analytics, read back from its JSON lines.

#include <iosfwd>
#include <string>
#include <vector>

// `args` follows the word "analytics"; returns the process exit code.
int RunAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
