/*
 * Runs the content subcommands: one checks the catalogue and the maps and prints an economy table,
 * the other sets the economy model beside an autoplay log. RunContentCommand picks by the argument
 * count and the first word, and what fits neither gets the usage text. The check prints what
 * CheckContent found and turns its verdict into the exit code. The replay turns log lines into
 * purchase steps, hands them to ReplayLayout for the model's points and prints both side by side.
 * Results go to the output stream, usage and replay failures to the error stream.
 */
#include "app/content_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "content/content_check.h"
#include "content/economy_estimate.h"
#include "content/economy_replay.h"

namespace {

// Returns 2 so that a script can tell a wrong call from a failed check or replay, which return 1.
int Usage(std::ostream& err) {
  err << "usage: snackbar content check                 check the catalogue and every map layout\n"
         "       snackbar content replay LAYOUT LOG    the economy model beside an autoplay log\n";
  return 2;
}

// Gold as the player reads it: 950, 12.3K, 4.56M ...
std::string Gold(double v) {
  static const char* kSuffix[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
  // Counts the divisions by 1000 and indexes kSuffix, so the loop stops at 7, its last entry.
  // 12345 is divided once to 12.345 and prints as 12.3K; 950 is not divided and prints whole.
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

// Text that already fills the width comes back uncut, so a long cell shifts the rest of its row
// instead of losing characters.
std::string Pad(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

void EconomyTable(const ContentCheckReport& report, std::ostream& out) {
  // The map with the most star levels sets the number of star columns; a map with fewer gets blank
  // cells, which keeps the later columns in line.
  size_t stars = 0;
  for (const MapCheckResult& m : report.maps)
    stars = std::max(stars, m.economy.incomeAtStar.size());
  out << "\nEconomy: a player who buys as the built-in one and takes what play offers (the visitor's gifts, the ad"
         " booster kept running with videos, tips, the free x2, campaigns, perks bought with the"
         " gems); gold per minute from sales once every line has"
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
    // Restarts with each run, so the first map of a run has a blank ratio. After that, 30 minutes
    // followed by 45 prints 1.50.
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
      // Zero marks a map the estimate never finishes: the next map then shows a blank ratio
      // instead of one against a time that was not reached.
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
  // The exit code follows the report's own verdict; mapsOk only feeds the summary line.
  return report.ok() ? 0 : 1;
}

// One map's purchases in an autoplay log, with their game times from the map's start.
struct PlayedMap {
  // Runs parallel to measured: measured[i] is the time of steps[i], so an entry has to be added to
  // both at once.
  std::vector<ReplayStep> steps;
  std::vector<double> measured;
};

// The patterns match the text that Autoplayer::Tap and Autoplayer::Track log, so a change of an
// action name or detail there has to be made here too.
std::vector<PlayedMap> ReadPurchases(std::istream& in) {
  static const std::regex kStart(R"(autoplay ([0-9.]+) s: playing map)");
  static const std::regex kBooster(R"(autoplay ([0-9.]+) s: free booster)");
  static const std::regex kBuy(
      R"(autoplay ([0-9.]+) s: (level up|unlock line|buy upgrade) \((?:LV([0-9])_M([0-9])|entry ([0-9]+)))");
  std::vector<PlayedMap> maps;
  double start = 0;
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, kStart)) {
      maps.emplace_back();
      // Later times are taken from here: on a map started at 100.0 s, a purchase logged at 130.5 s
      // is measured as 30.5.
      start = std::stod(m[1]);
    } else if (maps.empty()) {
      // A purchase ahead of the first start line belongs to no map and is dropped; the branches
      // below need maps.back() to exist.
      continue;
    } else if (std::regex_search(line, m, kBooster)) {
      maps.back().steps.push_back({ReplayStep::BOOSTER});
      maps.back().measured.push_back(std::stod(m[1]) - start);
    } else if (std::regex_search(line, m, kBuy)) {
      ReplayStep step;
      step.kind = m[2] == "level up"      ? ReplayStep::LEVEL
                  : m[2] == "unlock line" ? ReplayStep::UNLOCK
                                          : ReplayStep::UPGRADE;
      if (m[3].matched) {
        const int level = std::stoi(m[3]), k = std::stoi(m[4]);
        // Level n has n products, so the levels below it take up n(n-1)/2 numbers. LV1_M1 gives 0,
        // LV2_M1 gives 1 and LV3_M2 gives 3 + 2 - 1 = 4.
        step.product = level * (level - 1) / 2 + k - 1;  // LVm_Mk in type order
      }
      if (m[5].matched) step.entry = std::stoi(m[5]);
      maps.back().steps.push_back(step);
      maps.back().measured.push_back(std::stod(m[1]) - start);
    }
  }
  return maps;
}

// Whether the replay knew the map's first line: the played map sells the layout's products.
bool SameMap(const PlayedMap& map, const std::vector<ReplayPoint>& points) {
  // Boosters have no point, so p moves on only past upgrades, and the first level-up or unlock
  // decides the answer.
  size_t p = 0;
  for (const ReplayStep& step : map.steps) {
    if (step.kind == ReplayStep::BOOSTER) continue;
    if (p >= points.size()) return false;
    if (step.kind != ReplayStep::UPGRADE) return points[p].limit != std::string(kNotOnThisMap);
    ++p;
  }
  // With no level-up or unlock there is nothing to tell the map by, so it counts as no match.
  return false;
}

// Sets the estimate's model beside a measured run: each purchase of the first map in the log
// that sells the layout's products, at its measured time and at the time the model reaches it
// buying the same things in the same order.
int Replay(const std::string& layout, const std::string& logFile, std::ostream& out,
           std::ostream& err) {
  std::ifstream in(logFile);
  if (!in) {
    err << logFile << ": cannot be read\n";
    return 1;
  }
  for (const PlayedMap& map : ReadPurchases(in)) {
    std::string error;
    const std::optional<std::vector<ReplayPoint>> points = ReplayLayout(layout, map.steps, error);
    if (!points) {
      err << error << "\n";
      return 1;
    }
    // Only the first matching map is printed. The others are passed over, but a layout the model
    // cannot replay has already ended the command above.
    if (!SameMap(map, *points)) continue;
    out << Pad("purchase", 10) << Pad("measured s", 12) << Pad("model s", 10)
        << Pad("model gold/min", 16) << Pad("price", 10) << "limit\n";
    size_t p = 0;
    for (size_t i = 0; i < map.steps.size() && p < points->size(); ++i) {
      // A booster takes no point, so p stays put: for purchase, booster, purchase the two
      // purchases read points 0 and 1.
      if (map.steps[i].kind == ReplayStep::BOOSTER) {
        out << Pad("booster", 10) << Fixed(map.measured[i]) << "\n";
        continue;
      }
      // After the increment p is also the purchase's number counted from 1, which the next line
      // prints.
      const ReplayPoint& point = (*points)[p++];
      out << Pad(std::to_string(p), 10) << Pad(Fixed(map.measured[i]), 12)
          << Pad(Fixed(point.seconds), 10) << Pad(Gold(point.incomePerSecond * 60), 16)
          << Pad(Gold(point.price), 10) << point.limit << "\n";
    }
    return 0;
  }
  err << logFile << ": no map played there sells the products of " << layout << "\n";
  return 1;
}

}  // namespace

int RunContentCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "check") return Check(out);
  if (args.size() == 3 && args[0] == "replay") return Replay(args[1], args[2], out, err);
  return Usage(err);
}
