/*
 * Drops messages below a process-wide level and passes the rest to the installed sink, or to
 * stderr without one.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {

LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

void DefaultSink(LogLevel level, std::string_view message) {
  // The length is given because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
               message.data());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  if (level < g_level) return;
  if (g_sink) {
    g_sink(level, message);
  } else {
    DefaultSink(level, message);
  }
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace platform
