// The input script reader on any text, then the script it accepted played for up to a minute of
// frames on an empty world: neither crashes, and a refusal names its line.
#include "app/InputScript.h"
#include "engine/Application.h"
#include "engine/PointerInput.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"

namespace {
constexpr int kMaxFrames = 60 * 60;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(std::string(fuzzing::AsText(data, size)), error);
  if (!script) {
    FUZZ_CHECK(!error.empty() && error[0] >= '1' && error[0] <= '9');
    return 0;
  }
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
