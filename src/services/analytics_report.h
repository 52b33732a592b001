#pragma once
// `snackbar analytics [FILE]`: what a play sent to analytics, read back from its JSON lines.

#include <iosfwd>
#include <string>
#include <vector>

// `snackbar analytics` with `args` (the words after it); returns the process exit code.
int RunAnalyticsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
