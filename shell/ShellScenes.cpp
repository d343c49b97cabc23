#include "shell/ShellScenes.h"

#include "engine/Builders.h"
#include "engine/SceneList.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AdServiceHelper.h"
#include "shell/DataLoader.h"
#include "shell/GalleryScene.h"
#include "shell/LoadingTextAni.h"
#include "shell/LocalNotificationRegister.h"
#include "shell/SceneManager.h"
#include "shell/ScenePaths.h"
#include "shell/SoundHelper.h"
#include "shell/StartScene.h"
#include "ui/FadePop.h"
#include "ui/PublicTemplates.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::World;

namespace {

GameObject& MakeCanvas(World& world, engine::Color background) {
  GameObject& canvas = world.CreateObject("Canvas");
  engine::Transform& t = canvas.transform();
  t.MakeRect();
  t.SetPivot({0, 0});
  t.SetSizeDelta({1440, 2560});
  UiBuild::AddImage(canvas, background).raycastTarget = false;
  return canvas;
}

// A transparent cover that lets touches through until a scene change switches it on.
void AddLoadBlocker(GameObject& canvas) {
  GameObject& blocker = UiBuild::Stretch(canvas, SceneManager::kBlockerName);
  UiBuild::AddImage(blocker, {0, 0, 0, 0}).raycastTarget = false;
}

// The shell's stand-in for the main scene, for programs and tests of the shell alone: it shows the
// game's name and loads once, as the room manager does. The game registers the screens' main scene
// (RegisterMainScene) over it.
class MainScenePlaceholder : public engine::Component {
 protected:
  void Start() override { DataLoader::Instance().Init(); }
};

GameObject* BuildStart(World& world, GameObject*) {
  GameObject& canvas = MakeCanvas(world, UiBuild::kCream);
  GameObject& logo = UiBuild::Rect(canvas, "Logo", {0.5f, 0.5f}, {0, 200}, {1200, 300});
  UiBuild::AddLabel(logo, "너블링", 180, UiBuild::kCocoa, true);
  AddLoadBlocker(canvas);
  // The application-wide objects that have no creating getter live in the first scene.
  world.CreateObject("LocalNotificationRegister").AddComponent<LocalNotificationRegister>();
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  world.CreateObject("StartScene").AddComponent<StartScene>();
  return &canvas;
}

GameObject* BuildLoading(World& world, GameObject*) {
  GameObject& canvas = MakeCanvas(world, UiBuild::kPlum);
  GameObject& letters = UiBuild::Rect(canvas, "Letters", {0.5f, 0.5f}, {0, 0}, {1200, 300});
  const char* word[] = {"L", "o", "a", "d", "i", "n", "g"};
  constexpr int kLetters = 7;
  LoadingTextAni* previous = nullptr;
  for (int i = 0; i < kLetters; ++i) {
    GameObject& letter = UiBuild::Rect(letters, word[i], {0.5f, 0.5f}, {(i - 3) * 120.0f, 0}, {120, 160});
    UiBuild::AddLabel(letter, word[i], 110, UiBuild::kLemon, true);
    auto& ani = letter.AddComponent<LoadingTextAni>();
    ani.toY = 36;  // the letter's rest height + 36
    ani.isTrigger = i == 0;
    if (previous) previous->next = &ani;
    previous = &ani;
  }
  AddLoadBlocker(canvas);
  auto& manager = world.CreateObject("SceneManager").AddComponent<SceneManager>();
  manager.isLodingScene = true;
  // One ripple through the word: each letter rises for half its time while the one before falls,
  // so the last letter lands (letters + 1) half-times after the first rose.
  manager.minimumVisibleSeconds = previous->time * 0.5f * (kLetters + 1);
  world.CreateObject("SoundHelper").AddComponent<SoundHelper>();  // no music of its own: the last one goes on
  return &canvas;
}

GameObject* BuildMainScene(World& world, GameObject*) {
  GameObject& canvas = MakeCanvas(world, UiBuild::kCream);
  GameObject& title = UiBuild::Rect(canvas, "Title", {0.5f, 0.5f}, {0, 300}, {1300, 260});
  UiBuild::AddLabel(title, "너블링", 160, UiBuild::kCocoa, true);
  GameObject& note = UiBuild::Rect(canvas, "Notice", {0.5f, 0.5f}, {0, 0}, {1200, 200});
  UiBuild::AddLabel(note, "방이 준비되고 있어요", 64, UiBuild::kCocoa);
  AddLoadBlocker(canvas);
  world.CreateObject("RoomManager").AddComponent<MainScenePlaceholder>();
  auto& sound = world.CreateObject("SoundHelper").AddComponent<SoundHelper>();
  sound.bgmList = {ContentNames::roomMusic.begin(), ContentNames::roomMusic.end()};
  // The scene starts under the cover of the fade and uncovers itself.
  if (GameObject* fade = engine::Builders::Build(PublicTemplates::Path("FadePop"), world, &canvas)) {
    if (auto* cover = fade->GetComponent<engine::Group>()) cover->alpha = 1;
  }
  return &canvas;
}

}  // namespace

void RegisterShellScenes() {
  PublicTemplates::Register();
  engine::Builders::Register(ScenePaths::kStart, BuildStart);
  engine::Builders::Register(ScenePaths::kLoading, BuildLoading);
  engine::Builders::Register(ScenePaths::kMainScene, BuildMainScene);
  engine::Builders::Register(ScenePaths::kGallery, BuildGalleryScene);
  engine::SceneList::Set(ScenePaths::BuildOrder());
}
