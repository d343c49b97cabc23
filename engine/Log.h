#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's log. Info and error lines always go out; debug lines only while debug output is on
// (the game's debug flag is this switch). Tests and tools may redirect the sink.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view line);
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);

  static void SetSink(Sink sink);  // an empty sink restores the default (standard error)
  static inline bool debugEnabled = false;

 private:
  static void Write(Level level, std::string_view line);
};

}  // namespace engine
