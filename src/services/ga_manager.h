#pragma once
// The analytics wrapper: sends one event (a name and its text parameters) or sets one user
// property. The local service writes each as a JSON line with its time to a file in the data
// folder, so a play can be read back with `snackbar analytics`. Created at start-up; until then
// nothing is sent, so tests and tools that never start the game write no file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using GAParameter = std::pair<std::string, std::string>;
using GAParameters = std::vector<GAParameter>;

class GAManager {
 public:
  static constexpr std::string_view AssetName = "GA setting";
  static constexpr std::string_view kFileName = "analytics.jsonl";

  // Loads the settings asset on first use. While it is missing or broken every call tries again
  // and logs why; the manager it returns meanwhile sends nothing.
  static GAManager& Instance();
  // The loaded manager, or null before start-up created it.
  static GAManager* Created();
  static void ResetInstance();
  static void Preload() {}

  bool debug = true;         // write every event and property to the game log
  bool sendTracking = true;  // write them to the analytics file

  void LogEvent(std::string_view name, const GAParameters& parameters = {});
  void SetUserProperties(std::string_view name, std::string_view property);

  // The file the events of this data folder go to.
  static std::filesystem::path File();

 private:
  void Append(const std::string& line);
};
