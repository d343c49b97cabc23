#pragma once
#include "engine/HeadlessBackend.h"
#include "engine/PointerInput.h"
#include "engine/SceneRenderer.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "shell/ShellScenes.h"
#include "shell/SoundTemplates.h"
#include "tools/benchsupport/BenchSize.h"

namespace benchsupport {

// The game as a benchmark plays it: a world drawn headless in software at the frame size on every
// frame, a pointer to tap with, the sound templates and the shell's scenes registered. The caller
// registers the scenes it plays.
struct DrawnGame {
  explicit DrawnGame(FrameSize size) : backend(size.width, size.height) {
    engine::Screen::SetSize(size.width, size.height);
    RegisterSoundTemplates();
    RegisterShellScenes();
    world.onDraw = [this] { renderer.Draw(world); };
  }
  DrawnGame(const DrawnGame&) = delete;
  DrawnGame& operator=(const DrawnGame&) = delete;

  engine::HeadlessBackend backend;
  engine::World world;
  engine::PointerInput input{world};
  engine::SceneRenderer renderer{backend};
};

}  // namespace benchsupport
