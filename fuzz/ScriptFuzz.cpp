// The input script reader on any text, then the script it accepted played for up to a minute of
// frames on an empty world: neither crashes, and a refusal names its line.
#include <sstream>

#include "app/InputScript.h"
#include "engine/Application.h"
#include "engine/PointerInput.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"

namespace {
constexpr int kMaxFrames = 60 * 60;

// "dump FILE" writes wherever it names, and a fuzzed name could overwrite any file the user may
// write: a script that dumps is read but not played. Lines split into words as the reader does.
bool Dumps(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    if (std::string command; words >> command && command == "dump") return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzzing::AsText(data, size));
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(text, error);
  if (!script) {
    FUZZ_CHECK(!error.empty() && error[0] >= '1' && error[0] <= '9');
    return 0;
  }
  if (Dumps(text)) return 0;
  engine::Application::Reset();
  engine::World world;
  engine::PointerInput input(world);
  for (int frame = 0; frame < kMaxFrames && !script->finished() && !engine::Application::quitRequested(); ++frame) {
    script->RunFrame(world, input);
    world.Step();
  }
  engine::Application::Reset();
  return 0;
}
