#pragma once
// The game binary's options. Parsing never exits the process: it reports what it found and any
// error, and main decides.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  bool demoUi = false;
  bool demoHud = false;           // the HUD over an empty floor, on a throw-away sample save
  std::optional<double> seconds;  // game seconds to run before exiting
  float speed = 1.f;              // time scale
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string screenshot;      // PNG to write, offscreen
  int screenshotWidth = 1080;  // its size in pixels; the phone screen at the reference size
  int screenshotHeight = 1920;
  // Game times to capture at (ascending); each writes FILE-1.png, FILE-2.png, ...
  std::vector<double> screenshotTimes;
  int chooseTheme = -1;  // theme the choice screen picks by itself; -1: the player picks
  int map = -1;          // level id the game starts on; -1: the saved current map
  bool fullMap = false;  // with map: its product lines start unlocked at their top level
  std::string ads;                   // house-ad settings over the data folder's file, e.g. "fill=50,instant"
  bool devPanel = false;             // the play scene shows the development panel's toggle
  // Seconds from going to the background to the offline notification, instead of three hours.
  std::optional<int> notifyAfter;
  std::vector<std::string> command;  // a subcommand and its arguments, e.g. {"save", "dump"}
  std::string error;                 // set when the arguments cannot be used
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
