#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace state_console {

// One operation of the command line, checked and ready to run: its name and arguments as typed,
// and what running it does (its result as JSON: a bool, a code's name, a record id or null).
struct StateOperation {
  std::string name;
  std::vector<std::string> args;
  std::function<nlohmann::ordered_json()> run;
};

// Checks an operation against the loaded tables; the reason when the name is unknown or an
// argument is bad.
std::variant<StateOperation, std::string> ParseOperation(const std::string& name, const std::vector<std::string>& args);

// Splits "OP ARG ... , OP ARG ..." at each lone ",".
std::vector<std::vector<std::string>> SplitOperations(const std::vector<std::string>& words);

}  // namespace state_console
