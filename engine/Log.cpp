/*
 * Sends each log line to the installed sink, or to stderr with a level prefix when there is none.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return "[debug] ";
    case Log::Level::Info: return "";
    case Log::Level::Warning: return "[warning] ";
    case Log::Level::Error: return "[error] ";
  }
  return "";
}
}  // namespace

// An empty sink brings back the stderr output.
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(Level level, std::string_view line) {
  // Dropped before the sink is consulted, so sinks get no debug lines either while debugEnabled is
  // off.
  if (level == Level::Debug && !debugEnabled) return;
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  // The length is passed explicitly because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::Debug(std::string_view line) { Write(Level::Debug, line); }
void Log::Info(std::string_view line) { Write(Level::Info, line); }
void Log::Warning(std::string_view line) { Write(Level::Warning, line); }
void Log::Error(std::string_view line) { Write(Level::Error, line); }

}  // namespace engine
