/*
 * Reads a file of JSON lines once from top to bottom and prints a summary. Each line is parsed
 * alone and sorted into event, property or unreadable; the first two feed the counts and a short
 * window of recent lines that Describe puts into words. The report goes to the output stream after
 * the whole file is read, while usage, open errors and skipped lines go to the error stream.
 */
#include "services/analytics_report.h"

#include <deque>
#include <fstream>
#include <map>
#include <ostream>

#include "platform/resources.h"
#include "services/ga_manager.h"

namespace {

constexpr size_t kLastEvents = 15;

// `time event key=value ...`, or `time property=value`.
std::string Describe(const platform::Json& line) {
  // A line with time 10:00, event show and params a=1 becomes "10:00  show a=1". A missing time
  // shows as a question mark.
  std::string text = line.value("time", std::string("?")) + "  ";
  if (line.contains("event")) {
    text += line["event"].get<std::string>();
    if (const auto params = line.find("params"); params != line.end() && params->is_object()) {
      for (const auto& [key, value] : params->items()) {
        // Strings are written without their JSON quotes; other values appear as JSON text.
        text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
  } else {
    text += "property " + line.value("property", std::string("?")) + "=" +
            line.value("value", std::string("?"));
  }
  return text;
}

}  // namespace

int RunAnalyticsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // A word starting with a dash is taken for an option, and there are none, so it prints the usage
  // and returns 2.
  if (args.size() > 1 || (!args.empty() && !args[0].empty() && args[0][0] == '-')) {
    err << "usage: snackbar analytics [FILE]   count the analytics events of a play (default: "
           "the data folder's "
        << GAManager::kFileName << ")\n";
    return 2;
  }
  const std::string file = args.empty() ? GAManager::File().string() : args[0];
  std::ifstream in(file);
  if (!in) {
    err << file << ": cannot be read (no analytics written there yet?)\n";
    return 1;
  }
  std::map<std::string, int> events, properties;
  std::map<std::string, std::string> lastProperty;
  std::deque<std::string> last;
  int lineNumber = 0, total = 0, broken = 0;
  std::string text;
  while (std::getline(in, text)) {
    ++lineNumber;
    if (text.empty()) continue;
    // With exceptions turned off, bad JSON gives a discarded value. That is not an object, so it
    // falls into the skipped branch below.
    const platform::Json line = platform::Json::parse(text, nullptr, false);
    // The order matters: the key is indexed only once the line is known to be an object that
    // contains it.
    const bool isEvent = line.is_object() && line.contains("event") && line["event"].is_string();
    const bool isProperty =
        line.is_object() && line.contains("property") && line["property"].is_string();
    if (!isEvent && !isProperty) {
      // A line cut short by a crash: say where, and read on.
      err << file << ":" << lineNumber << ": not an analytics line, skipped\n";
      ++broken;
      continue;
    }
    // A line that has both keys counts as an event. Properties are not part of the total.
    if (isEvent) {
      ++events[line["event"].get<std::string>()];
      ++total;
    } else {
      const std::string name = line["property"].get<std::string>();
      ++properties[name];
      // Each later line overwrites the value, so the one nearest the end of the file remains.
      lastProperty[name] = line.value("value", std::string());
    }
    last.push_back(Describe(line));
    // The sixteenth line pushes out the first, so at most 15 are held.
    if (last.size() > kLastEvents) last.pop_front();
  }
  out << file << ": " << total << " events";
  if (broken) out << ", " << broken << " unreadable lines";
  out << "\n\nevents:\n";
  for (const auto& [name, count] : events) out << "  " << count << "\t" << name << "\n";
  if (!properties.empty()) {
    out << "\nuser properties (times set, last value):\n";
    for (const auto& [name, count] : properties) {
      out << "  " << count << "\t" << name << " = " << lastProperty[name] << "\n";
    }
  }
  out << "\nlast " << last.size() << " lines:\n";
  for (const std::string& line : last) out << "  " << line << "\n";
  // Skipped lines do not change the exit code; only bad arguments or a file that cannot be opened
  // do.
  return 0;
}
