#pragma once
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "camera/CameraPopup.h"
#include "camera/CameraPopupLayout.h"
#include "data/Nubling.h"
#include "engine/FolderGallery.h"
#include "engine/FrameCapture.h"
#include "engine/PngBytes.h"
#include "engine/Screen.h"
#include "engine/SyntheticCamera.h"
#include "player/InventoryNubling.h"
#include "screens/MainSceneControls.h"
#include "screens/room/Room_Nubling.h"
#include "shell/AppManager.h"
#include "tests/screens/ScreensFixture.h"

// The main scene on the fixture tables, with the game's own pictures, its camera popup opened by its
// control on a 360 × 640 screen, a synthetic camera of two devices and a gallery in a temporary
// folder. The clock reads 09:00:00 in UTC, the local time zone of these tests.
class CameraTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    if (const char* tz = std::getenv("TZ")) savedZone = tz;
    setenv("TZ", "UTC", 1);
    tzset();
    WithShipped({"Sounds", "Room", "UI", "Nubling"});  // what is captured is drawn
    engine::Screen::SetSize(kScreen.x, kScreen.y);
    galleryDir.emplace();
    InstallGallery(galleryDir->path());
    camera = &engine::Services::Install<engine::SyntheticCamera>(2);
    RegisterCameraPopup();
  }
  void TearDown() override {
    engine::FrameCapture::Forget();
    engine::Screen::SetSize(1440, 2560);
    if (savedZone)
      setenv("TZ", savedZone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    ScreensTest::TearDown();
    galleryDir.reset();
  }

  void InstallGallery(const std::filesystem::path& root) {
    gallery = &engine::Services::Install<engine::FolderGallery>(root, [this](const std::filesystem::path& folder) {
      shownAlbums.push_back(folder);
      return true;
    });
  }

  // Collects the Nublings, opens the main scene and its camera popup, and waits for it to open.
  void OpenCamera(const std::vector<const char*>& collected = {"Dustbun"}) {
    ASSERT_TRUE(engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kMainScene)));
    for (const char* id : collected) Inventory::Nubling::Collect(id);
    StepSeconds(1);  // the scene's cover has faded
    Tap(Named(MainScene::ControlPath(MainSceneControl::Camera).c_str()));
    popup = Named(CameraScene::kPopup).GetComponent<CameraPopup>();
    StepSeconds(0.5);
  }
  void ChooseTab(int tab) {
    Tap(Named(CameraScene::kTabButtons[tab]));
    world.Step();
  }

  // The pictures of the album, by name.
  std::vector<std::string> Saved() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(galleryDir->path() / "Nubling", ignored))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  engine::PixelImage SavedPicture(const std::string& name) const {
    std::ifstream in(galleryDir->path() / "Nubling" / name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<engine::PixelImage> picture = engine::DecodePng(bytes);
    EXPECT_TRUE(picture) << name;
    return picture.value_or(engine::PixelImage{});
  }
  // The text of the notice shown last, or "" when none is open.
  std::string Notice() {
    engine::GameObject* pop = AppManager::Instance().goPop.get();
    engine::GameObject* title = pop ? pop->FindInDescendants("Title") : nullptr;
    engine::Label* label = title ? title->GetComponent<engine::Label>() : nullptr;
    return label ? label->text : "";
  }
  // Presses at `from`, moves to `to` over `frames` frames and lets go.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    input.PointerDown(0, from);
    for (int f = 1; f <= frames; ++f) {
      input.PointerMove(0, from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)));
      world.Step();
    }
    input.PointerUp(0, to);
    world.Step();
  }
  // Closes the notice a picture opens, as the player does before going on.
  void DismissNotice() {
    if (engine::GameObject* pop = AppManager::Instance().goPop.get())
      pop->GetComponent<UI_PopupBehaviour>()->ClosePopup();
    StepSeconds(0.5);
  }
  // The pixel of a screen-sized picture under a point of the canvas.
  static engine::Rgba8 At(const engine::PixelImage& picture, engine::Vec2 canvas) {
    return picture.GetPixel(static_cast<int>(canvas.x * picture.width() / 1440),
                            static_cast<int>(canvas.y * picture.height() / 2560));
  }
  // How many different colours a picture holds: a blank one has one.
  static size_t Colours(const engine::PixelImage& picture) {
    std::set<uint32_t> seen;
    for (const engine::Rgba8& p : picture.pixels()) seen.insert(std::bit_cast<uint32_t>(p));
    return seen.size();
  }

  static constexpr engine::Vec2 kScreenCentre{720, 1280};
  static constexpr struct { int x, y; } kScreen{360, 640};
  std::optional<std::string> savedZone;
  std::optional<testsupport::TempDir> galleryDir;
  engine::FolderGallery* gallery = nullptr;
  std::vector<std::filesystem::path> shownAlbums;
  engine::SyntheticCamera* camera = nullptr;
  CameraPopup* popup = nullptr;
};
