#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's and the tools' option parser: "--name value" or "--name=value" options, switches,
// and plain arguments. Option names are declared without their dashes.
class CommandLine {
 public:
  explicit CommandLine(std::string program, std::string summary = "");

  CommandLine& AddFlag(std::string name, std::string help);
  CommandLine& AddText(std::string name, std::string valueName, std::string help);
  CommandLine& AddInteger(std::string name, std::string valueName, std::string help);

  // Reads the arguments after the program name. False, with error() saying why, on an unknown
  // option or a missing or malformed value. "--help" and "-h" only set helpRequested(). "--" ends
  // the options; what follows is plain arguments. A repeated option keeps its last value.
  bool Parse(int argc, const char* const* argv);
  bool Parse(const std::vector<std::string>& args);

  bool Has(std::string_view name) const;
  std::optional<std::string> Text(std::string_view name) const;
  std::optional<int64_t> Integer(std::string_view name) const;
  const std::vector<std::string>& positional() const { return positional_; }
  bool helpRequested() const { return helpRequested_; }
  const std::string& error() const { return error_; }

  std::string Usage() const;

 private:
  enum class Kind { Flag, Text, Integer };
  struct Option {
    std::string name;
    Kind kind;
    std::string valueName;
    std::string help;
  };
  CommandLine& Add(Option option);
  const Option* Declared(std::string_view name) const;
  bool Fail(std::string message);

  std::string program_;
  std::string summary_;
  std::vector<Option> options_;
  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> positional_;
  bool helpRequested_ = false;
  std::string error_;
};

}  // namespace engine
