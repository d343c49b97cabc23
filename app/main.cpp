// nubling: the game, in a window or headless.
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "app/InputScript.h"
#include "app/PlatformEvents.h"
#include "camera/CameraPopupLayout.h"
#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/EngineOptions.h"
#include "engine/FontLibrary.h"
#include "engine/FrameLoop.h"
#include "engine/GameTime.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/DataFolder.h"
#include "engine/DesktopNotifications.h"
#include "engine/FolderGallery.h"
#include "engine/SceneList.h"
#include "engine/SceneRenderer.h"
#include "engine/SdlMixerAudio.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/SyntheticCamera.h"
#include "engine/V4l2Camera.h"
#include "engine/WallClock.h"
#include "engine/WindowBackend.h"
#include "engine/World.h"
#include "player/InventoryLaunch.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/StageResume.h"
#include "screens/Autoplay.h"
#include "screens/MainSceneLayout.h"
#include "shell/OnScreenAdService.h"
#include "shell/ScenePaths.h"
#include "shell/ShellScenes.h"
#include "shell/SoundTemplates.h"

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
  char x = 0;
  std::istringstream in(text);
  return (in >> w >> x >> h) && x == 'x' && w > 0 && h > 0 && in.peek() == EOF;
}

// Adverts show on screen; --ads forces how every one ends ("never" means no advert is ever ready).
bool InstallAdverts(const std::optional<std::string>& ads) {
  using Forced = OnScreenAdService::Forced;
  static const std::map<std::string, Forced> kForcedByName{
      {"finish", Forced::Finish}, {"skip", Forced::Skip}, {"fail", Forced::Fail}, {"never", Forced::Never}};
  Forced forced = Forced::None;
  if (ads) {
    auto it = kForcedByName.find(*ads);
    if (it == kForcedByName.end()) return false;
    forced = it->second;
  }
  engine::Services::Install<OnScreenAdService>(forced);
  return true;
}

std::unique_ptr<engine::RenderBackend> OpenBackend(bool headless, int width, int height) {
  if (!headless) {
    try {
      return std::make_unique<engine::WindowBackend>("너블링");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "nubling: %s; running headless\n", e.what());
    }
  }
  return std::make_unique<engine::HeadlessBackend>(width, height);
}

// --camera: the webcam (v4l2), a synthetic one, none, or auto: the webcam when one opens, else none.
// A window looks for a webcam unless told otherwise; a headless run has none unless asked.
bool KnownCamera(const std::optional<std::string>& choice) {
  return !choice || *choice == "auto" || *choice == "v4l2" || *choice == "synthetic" || *choice == "none";
}
void InstallCamera(const std::optional<std::string>& choice, int syntheticDevices, bool window) {
  const std::string camera = choice.value_or(window ? "auto" : "none");
  if (camera == "synthetic") {
    engine::Services::Install<engine::SyntheticCamera>(syntheticDevices);
  } else if (camera == "v4l2") {
    engine::Services::Install<engine::V4l2Camera>();
  } else if (camera == "auto") {
    auto webcam = std::make_unique<engine::V4l2Camera>();
    const bool opens = !webcam->Devices().empty() && webcam->Open(0, 640, 480);
    webcam->Close();
    if (opens)
      engine::Services::SetCamera(std::move(webcam));
    else
      engine::Services::Install<engine::SyntheticCamera>(0);
  } else {
    engine::Services::Install<engine::SyntheticCamera>(0);
  }
}

// Pictures go to the desktop's pictures folder, or to --gallery-dir; a headless run without one
// keeps them in memory. A window shows the album with the desktop's file viewer.
void InstallGallery(const std::optional<std::string>& folder, bool window) {
  if (!folder && !window) return;
  const std::filesystem::path root =
      folder ? std::filesystem::path(*folder) : engine::FolderGallery::DesktopPicturesFolder();
  engine::Services::Install<engine::FolderGallery>(
      root, window ? engine::FolderGallery::Opener(engine::FolderGallery::XdgOpen) : engine::FolderGallery::Opener{});
}

// The exit status of a run whose script could not do one of its steps.
constexpr int kScriptFailed = 4;

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options("nubling", "너블링 (Nubling): a portrait tile-matching game with creature collecting.");
  engine::AddEngineOptions(options);
  options.AddFlag("headless", "no window and no sound; frames run back to back")
      .AddInteger("frames", "N", "quit after N frames")
      .AddText("size", "WxH", "headless frame size (default 720x1280)")
      .AddText("screenshot", "FILE", "write the last frame as a PNG")
      .AddText("script", "FILE", "timed input: wait, tap, press, move, release, drag, tapobj, taptext, expect, type, dump, "
               "background, resume, shot, quit; a taptext, expect or type that fails exits with 4")
      .AddText("ads", "OUTCOME", "force every advert: finish, skip, fail or never")
      .AddText("camera", "KIND",
               "auto (a webcam if one opens; the default in a window), v4l2, synthetic or none (headless default)")
      .AddInteger("synthetic-cameras", "N", "with --camera synthetic, how many devices it has: 0, 1 or 2 (default 2)")
      .AddText("gallery-dir", "DIR", "save pictures into DIR/Nubling instead of the pictures folder")
      .AddText("scene", "PATH", "open this scene directly (e.g. Scenes/Gallery)")
      .AddFlag("autoplay", "the game plays itself: hatches the eggs it has and plays their stages (exit 3 if one froze)")
      .AddInteger("runs", "N", "with --autoplay, quit once N hatch runs are back on the main scene")
      .AddText("autoplay-shots", "DIR", "with --autoplay, save each run's hatch screen, cascade and result as PNGs")
      .AddText("replay", "FILE", "show a stage record (a \"Puzzle Launch\" save document) play at normal speed; "
               "the player's data is neither read nor written");
  if (!options.Parse(argc, argv)) {
    std::fprintf(stderr, "nubling: %s\n\n%s", options.error().c_str(), options.Usage().c_str());
    return 2;
  }
  if (options.helpRequested()) {
    std::fputs(options.Usage().c_str(), stdout);
    return 0;
  }
  if (!engine::ApplyEngineOptions(options)) return 2;
  if (!InstallAdverts(options.Text("ads"))) {
    std::fprintf(stderr, "nubling: --ads takes finish, skip, fail or never\n");
    return 2;
  }
  const int64_t syntheticDevices = options.Integer("synthetic-cameras").value_or(2);
  if (!KnownCamera(options.Text("camera")) || syntheticDevices < 0 || syntheticDevices > 2) {
    std::fprintf(stderr, "nubling: --camera takes auto, v4l2, synthetic or none; --synthetic-cameras 0, 1 or 2\n");
    return 2;
  }
  int width = 720, height = 1280;
  if (auto size = options.Text("size"); size && !ParseSize(*size, width, height)) {
    std::fprintf(stderr, "nubling: --size takes WIDTHxHEIGHT, e.g. 720x1280\n");
    return 2;
  }
  std::optional<InputScript> script;
  if (auto file = options.Text("script")) {
    std::ifstream in(*file);
    if (!in) {
      std::fprintf(stderr, "nubling: cannot read the script %s\n", file->c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    script = InputScript::Parse(text.str(), error);
    if (!script) {
      std::fprintf(stderr, "nubling: %s:%s\n", file->c_str(), error.c_str());
      return 2;
    }
  }
  if (!engine::FontLibrary::Shared().available()) {
    std::fprintf(stderr, "nubling: %s\n", engine::FontLibrary::Shared().error().c_str());
    return 1;
  }

  const bool headless = options.Has("headless");
  std::unique_ptr<engine::RenderBackend> backend = OpenBackend(headless, width, height);
  // A window plays sound when the machine has a device; headless runs stay on the silent mixer.
  if (backend->isWindow()) engine::Services::SetAudio(engine::OpenPlatformAudio());
  // Reminders are recorded in the data folder; a window also puts them on the desktop when due.
  auto& notifications = engine::Services::Install<engine::DesktopNotifications>(
      backend->isWindow() ? engine::DesktopNotifications::Show(engine::DesktopNotifications::NotifySend) : nullptr);
  InstallCamera(options.Text("camera"), static_cast<int>(syntheticDevices), backend->isWindow());
  InstallGallery(options.Text("gallery-dir"), backend->isWindow());

  engine::World world;
  engine::PointerInput input(world);
  engine::SceneRenderer renderer(*backend);
  // The next run has each scene's first pictures made ahead, from its first loading screen on.
  renderer.pictures().RememberFirstPicturesIn(engine::DataFolder::Path() / "first-pictures.cache",
                                              backend->outputWidth(), backend->outputHeight());
  RegisterSoundTemplates();
  RegisterShellScenes();
  RegisterPuzzleStageScene();
  RegisterMainScene();
  RegisterCameraPopup();

  PlatformEvents events(*backend, input);
  std::optional<Autoplay> autoplay;
  // Its own choices follow the same seed as the game, from a stream of their own.
  if (options.Has("autoplay")) autoplay.emplace(input, static_cast<uint64_t>(options.Integer("seed").value_or(1)));
  const std::optional<int64_t> runs = options.Integer("runs");
  world.onInput = [&] {
    events.Pump();
    if (script) script->RunFrame(world, input);
    if (autoplay) autoplay->RunFrame(world);
  };
  world.onDraw = [&] {
    engine::CanvasFit fit = backend->fit();
    engine::Screen::SetSize(static_cast<int>(fit.canvasPixelWidth()), static_cast<int>(fit.canvasPixelHeight()));
    renderer.Draw(world);
    backend->Present();
  };
  auto saveShot = [&](const std::string& file) {
    if (engine::SurfacePtr frame = backend->renderer().ReadPixels()) engine::SaveSurfacePng(*frame, file);
  };
  if (script) {
    script->onShot = saveShot;
    script->screenFit = [&backend] { return backend->fit(); };
  }
  if (auto folder = options.Text("autoplay-shots"); folder && autoplay) {
    autoplay->onMoment = [&saveShot, dir = std::filesystem::path(*folder)](const std::string& moment) {
      std::error_code ignored;
      std::filesystem::create_directories(dir, ignored);
      saveShot((dir / (moment + ".png")).string());
    };
  }

  std::string firstScene = options.Text("scene").value_or(ScenePaths::kStart);
  if (auto file = options.Text("replay")) {
    const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Record::FromFile(*file);
    if (!record) {
      std::fprintf(stderr, "nubling: %s holds no stage record\n", file->c_str());
      return 2;
    }
    // A data folder of its own: whatever the viewer does afterwards never touches the player's.
    engine::DataFolder::SetOverride(std::filesystem::temp_directory_path() /
                                    ("nubling-replay-" + std::to_string(::getpid())));
    StageResume::Prepare(*record, StageResume::Mode::Watch);
    firstScene = ScenePaths::kPuzzleStage;
  }
  int index = engine::SceneList::IndexOf(firstScene);
  if (index < 0 || !engine::SceneList::Load(world, index)) {
    std::fprintf(stderr, "nubling: there is no scene %s\n", firstScene.c_str());
    return 2;
  }

  const std::optional<int64_t> frames = options.Integer("frames");
  const bool backToBack = !backend->isWindow();
  engine::FrameLoop loop(world, backToBack ? engine::FrameLoop::Mode::BackToBack : engine::FrameLoop::Mode::RealTime);
  loop.Run([&] {
    // A clock pinned by --clock moves with game time.
    if (engine::WallClock::IsPinned()) engine::WallClock::Advance(std::chrono::duration<double>(engine::kFrameSeconds));
    notifications.ShowDue();
    if (frames && loop.framesRun() >= *frames) return true;
    if (runs && autoplay && autoplay->runsCompleted() >= *runs) return true;
    if (autoplay && autoplay->stalled()) return true;
    // Without a window, frames, a script or autoplay there is nothing that could ever end the run.
    if (!frames && !script && !autoplay && backToBack) return true;
    return engine::Application::quitRequested();
  });
  if (auto file = options.Text("screenshot")) saveShot(*file);
  // On a desktop, closing goes to the background first, so nothing gained since the last save is lost.
  engine::Application::SetPaused(true);
  engine::Application::Quit();
  if (options.Text("replay")) {
    std::error_code ignored;
    std::filesystem::remove_all(engine::DataFolder::Path(), ignored);  // the viewer's own folder
  }
  engine::Log::Info("nubling: " + std::to_string(world.frame()) + " frames run");
  // A tester's script that could not do a step fails the run; so does a frozen stage, as the stage
  // simulator's stalls do.
  if (script && script->failed()) return kScriptFailed;
  return autoplay && autoplay->stalled() ? 3 : 0;
}
