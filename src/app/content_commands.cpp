#include "app/content_commands.h"

#include <ostream>

#include "maps/content_check.h"

namespace {

int Usage(std::ostream& err) {
  err << "usage: snackbar content check   check the catalogue and every map layout\n";
  return 2;
}

int Check(std::ostream& out) {
  const ContentCheckReport report = CheckContent();
  for (const ContentProblem& p : report.catalogueProblems) out << p.Text() << "\n";
  int mapsOk = 0;
  for (const MapCheckResult& map : report.maps) {
    out << map.file << ": " << (map.ok() ? "ok" : "FAILED") << " - " << map.width << " x "
        << map.height << " cells, " << map.standingPoints << " standing points reached from "
        << map.homeCells << " home cells (" << map.paths << " paths)\n";
    for (const ContentProblem& p : map.problems)
      out << "  " << p.field << ": " << p.problem << "\n";
    if (map.ok()) ++mapsOk;
  }
  out << mapsOk << " of " << report.maps.size() << " maps pass";
  if (!report.catalogueProblems.empty()) {
    out << "; " << report.catalogueProblems.size() << " catalogue problem(s)";
  }
  out << "\n";
  return report.ok() ? 0 : 1;
}

}  // namespace

int RunContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "check") return Check(out);
  return Usage(err);
}
