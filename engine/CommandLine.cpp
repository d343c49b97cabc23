/*
 * Parses arguments against options declared beforehand and keeps the results as text by name. The
 * Add calls must come before Parse, which looks each name up among the declarations and checks its
 * value by kind. Integer converts the stored text again when asked. Usage prints the same
 * declarations in the order they were added.
 */
#include "engine/CommandLine.h"

#include <charconv>

namespace engine {

namespace {
// The whole text must be a decimal number within 64 bits: "-12" passes, while "12x", "+5", " 5"
// and an empty text give none.
std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}
}  // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : program_(std::move(program)), summary_(std::move(summary)) {}

CommandLine& CommandLine::Add(Option option) {
  options_.push_back(std::move(option));
  return *this;
}
CommandLine& CommandLine::AddFlag(std::string name, std::string help) {
  return Add({std::move(name), Kind::Flag, "", std::move(help)});
}
CommandLine& CommandLine::AddText(std::string name, std::string valueName, std::string help) {
  return Add({std::move(name), Kind::Text, std::move(valueName), std::move(help)});
}
CommandLine& CommandLine::AddInteger(std::string name, std::string valueName, std::string help) {
  return Add({std::move(name), Kind::Integer, std::move(valueName), std::move(help)});
}

// The pointer leads into options_, so it holds only until another option is added.
const CommandLine::Option* CommandLine::Declared(std::string_view name) const {
  for (const Option& option : options_)
    if (option.name == name) return &option;
  return nullptr;
}

// Returns false so that Parse can record the message and give up in one statement; values read
// before the error stay stored.
bool CommandLine::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

bool CommandLine::Parse(const std::vector<std::string>& args) {
  values_.clear();
  positional_.clear();
  helpRequested_ = false;
  error_.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tested first, because the length check below would turn a bare "--" into an unknown option.
    if (arg == "--") {
      positional_.insert(positional_.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a later bad argument still makes Parse fail with help requested.
      helpRequested_ = true;
      continue;
    }
    // A lone "-" and an empty argument count as plain arguments, but "-5" is refused here unless
    // an option before it took it as its value.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      if (!arg.empty() && arg[0] == '-' && arg.size() > 1) return Fail("unknown option " + arg);
      positional_.push_back(arg);
      continue;
    }
    const size_t equals = arg.find('=');
    // For "--size=10" the equals sign is at 6, so 4 characters from position 2 give "size".
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const Option* option = Declared(name);
    if (!option) return Fail("unknown option --" + name);
    if (option->kind == Kind::Flag) {
      if (equals != std::string::npos) return Fail("--" + name + " takes no value");
      // The empty text only marks the flag as present, for Has to find.
      values_[name] = "";
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: after a text option, even "--help"
      // becomes its value.
      value = args[++i];
    } else {
      return Fail("--" + name + " needs a value (" + option->valueName + ")");
    }
    if (option->kind == Kind::Integer && !ParseInteger(value))
      return Fail("--" + name + " expects a whole number, not \"" + value + "\"");
    values_[name] = std::move(value);
  }
  return true;
}

bool CommandLine::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

std::optional<std::string> CommandLine::Text(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<int64_t> CommandLine::Integer(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return ParseInteger(it->second);
}

std::string CommandLine::Usage() const {
  std::string usage = "usage: " + program_ + " [options]\n";
  if (!summary_.empty()) usage += summary_ + "\n";
  usage += "\noptions:\n";
  for (const Option& option : options_) {
    std::string left = "  --" + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
    // Pads short entries to 24 columns so the help texts line up; a longer one pushes its own help
    // to the right.
    if (left.size() < 24) left.resize(24, ' ');
    usage += left + " " + option.help + "\n";
  }
  usage += "  --help                   this text\n";
  return usage;
}

}  // namespace engine
