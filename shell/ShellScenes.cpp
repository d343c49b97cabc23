#include "shell/ShellScenes.h"

#include <string>
#include <vector>

#include "engine/Builders.h"
#include "engine/SceneList.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AdServiceHelper.h"
#include "shell/DataLoader.h"
#include "shell/GalleryScene.h"
#include "shell/LoadingTextAni.h"
#include "shell/LocalNotificationRegister.h"
#include "shell/SceneCanvas.h"
#include "shell/SceneManager.h"
#include "shell/ScenePaths.h"
#include "shell/StartScene.h"
#include "ui/FadePop.h"
#include "ui/PublicTemplates.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::World;
using ContentNames::Layout;

namespace {

// The shell's stand-in for the main scene, for programs and tests of the shell alone: it shows the
// game's name and loads once, as the room manager does. The game registers the screens' main scene
// (RegisterMainScene) over it.
class MainScenePlaceholder : public engine::Component {
 protected:
  void Start() override { DataLoader::Instance().Init(); }
};

GameObject* BuildStart(World& world, GameObject*) {
  SceneCanvas scene(world, {.coveredAtStart = false});
  UiBuild::Text(scene.canvas(), "Logo", Theme::Text::Display, Layout::gameTitle);
  // The application-wide objects that have no creating getter live in the first scene.
  world.CreateObject("LocalNotificationRegister").AddComponent<LocalNotificationRegister>();
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  world.CreateObject("StartScene").AddComponent<StartScene>();
  return scene.Finish();
}

// The characters of a UTF-8 text, one string each: a Korean syllable is three bytes.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    const bool continues = i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (continues) continue;
    out.push_back(text.substr(start, i - start));
    start = i;
  }
  return out;
}

GameObject* BuildLoading(World& world, GameObject*) {
  // No music of its own: the last one goes on.
  SceneCanvas scene(world, {.backdrop = SceneCanvas::Backdrop::Plum, .keepsMusic = true, .coveredAtStart = false});
  GameObject& canvas = scene.canvas();
  // The word is drawn letter by letter, placed by design, so each letter can bounce on its own; a
  // space between words is a gap without a letter.
  constexpr float kLetterWidth = 160;
  GameObject& letters = UiBuild::Rect(canvas, "Letters", {0.5f, 0.5f}, {0, 0}, {1200, 300});
  const std::vector<std::string> word = Characters(UiBuild::Phrase(Layout::loadingLetters));
  LoadingTextAni* previous = nullptr;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] == " ") continue;
    const float x = (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * kLetterWidth;
    GameObject& letter = UiBuild::Rect(letters, "Letter" + std::to_string(i), {0.5f, 0.5f}, {x, 0},
                                       {kLetterWidth, Theme::Text::Loading.lineHeight()});
    UiBuild::Text(letter, "Glyph", Theme::Text::Loading).text = word[i];
    auto& ani = letter.AddComponent<LoadingTextAni>();
    ani.toY = 36;  // the letter's rest height + 36
    ani.isTrigger = previous == nullptr;
    if (previous) previous->next = &ani;
    previous = &ani;
  }
  letters.SetActive(false);  // up only while a load takes a while
  auto& manager = world.CreateObject("SceneManager").AddComponent<SceneManager>();
  manager.isLodingScene = true;
  manager.letters = &letters;
  return scene.Finish();
}

GameObject* BuildMainScene(World& world, GameObject*) {
  SceneCanvas scene(world, {.music = SceneCanvas::Music(ContentNames::roomMusic)});
  GameObject& column = UiBuild::Column(scene.canvas(), "Content", {.gap = Theme::kGapLarge});
  UiBuild::Text(column, "Title", Theme::Text::Display, Layout::gameTitle);
  UiBuild::Text(column, "Notice", Theme::Text::Heading, Layout::roomPreparing);
  world.CreateObject("RoomManager").AddComponent<MainScenePlaceholder>();
  return scene.Finish();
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
