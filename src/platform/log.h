#pragma once
// Engine log with levels. Everything the game writes goes through here so tests can capture it
// and the shipped game can filter it.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Messages below this level are dropped before they reach the sink.
  static void SetLevel(LogLevel level);
  static LogLevel Level();

  // Replaces where messages go (stderr by default); an empty sink restores the default.
  static void SetSink(Sink sink);
};

const char* LogLevelName(LogLevel level);

}  // namespace platform
