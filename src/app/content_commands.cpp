#include "app/content_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "maps/content_check.h"

namespace {

int Usage(std::ostream& err) {
  err << "usage: snackbar content check   check the catalogue and every map layout\n";
  return 2;
}

// Gold as the player reads it: 950, 12.3K, 4.56M ...
std::string Gold(double v) {
  static const char* kSuffix[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
  int power = 0;
  while (std::fabs(v) >= 1000 && power < 7) v /= 1000, ++power;
  char b[32];
  std::snprintf(b, sizeof b, power == 0 ? "%.0f%s" : "%.3g%s", v, kSuffix[power]);
  return b;
}

std::string Fixed(double v, int decimals = 1) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

std::string Pad(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void EconomyTable(const ContentCheckReport& report, std::ostream& out) {
  size_t stars = 0;
  for (const MapCheckResult& m : report.maps)
    stars = std::max(stars, m.economy.incomeAtStar.size());
  out << "\nEconomy: a greedy player who never watches an ad (gold per minute once every line has"
         " s stars; wait = seconds between purchases; offline = minutes of active play that two"
         " hours away pay; gift = the visitor's gold in minutes of active play; unlock = income "
         "just after opening a line over just before, the "
         "lowest)\n";
  std::string head = Pad("map", 20) + Pad("lines", 6);
  for (size_t s = 0; s < stars; ++s) head += Pad("star " + std::to_string(s), 9);
  head += Pad("full cost", 10) + Pad("minutes", 9) + Pad("x prev", 7) + Pad("wait avg", 9) +
          Pad("max", 6) + Pad("offline", 8) + Pad("gift", 6) + "unlock";
  out << head << "\n";
  for (const auto& run : report.themeRuns) {
    double previous = 0;
    for (size_t i : run) {
      const MapCheckResult& m = report.maps[i];
      const EconomyEstimate& e = m.economy;
      std::string row = Pad(m.resourceName, 20) + Pad(std::to_string(e.lines), 6);
      for (size_t s = 0; s < stars; ++s) {
        row += Pad(s < e.incomeAtStar.size() ? Gold(e.incomeAtStar[s]) : "", 9);
      }
      row += Pad(Gold(e.costToFull), 10) + Pad(e.finished ? Fixed(e.minutes) : "never", 9) +
             Pad(previous > 0 && e.finished ? Fixed(e.minutes / previous, 2) : "", 7) +
             Pad(Fixed(e.meanWait), 9) + Pad(Fixed(e.longestWait, 0), 6) +
             Pad(Fixed(e.offlineMinutes), 8) + Pad(Fixed(e.giftMinutes), 6) +
             Fixed(e.unlockGain, 2);
      out << row << "\n";
      previous = e.finished ? e.minutes : 0;
    }
  }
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
  EconomyTable(report, out);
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
