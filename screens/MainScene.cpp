#include "screens/MainScene.h"

#include "data/Utility.h"
#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/RectMask.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "screens/HatchScreenLayout.h"
#include "screens/MainScene_Hatch.h"
#include "screens/Resource_Egg.h"
#include "screens/Resource_Gem.h"
#include "screens/RoomManager.h"
#include "shell/SceneManager.h"
#include "shell/ScenePaths.h"
#include "shell/SoundHelper.h"
#include "ui/PublicTemplates.h"
#include "ui/UiBuild.h"

using engine::GameObject;

namespace {

// A counter of the top bar: its icon and its number.
engine::Label& Counter(GameObject& bar, const char* name, const char* icon, float anchorX, float width) {
  GameObject& panel = UiBuild::Rect(bar, name, {anchorX, 0.5f}, {0, 0}, {width, 150});
  UiBuild::AddImage(panel, {1, 0xF4 / 255.0f, 0xE0 / 255.0f, 0.92f}).raycastTarget = false;
  GameObject& picture = UiBuild::Rect(panel, "Icon", {0, 0.5f}, {85, 0}, {120, 120});
  UiBuild::AddImage(picture, {1, 1, 1, 1}, icon).raycastTarget = false;
  GameObject& number = UiBuild::Rect(panel, "Text", {0, 0.5f}, {160 + (width - 170) / 2, 0}, {width - 190, 130});
  auto& label = UiBuild::AddLabel(number, "0", 68, UiBuild::kCocoa, true);
  label.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  return label;
}

}  // namespace

GameObject* BuildMainScene(engine::World& world, GameObject*) {
  // The room manager comes first: a main scene opened directly loads the game as it is made.
  auto& room = world.CreateObject("RoomManager").AddComponent<RoomManager>();

  GameObject& canvas = world.CreateObject("Canvas");
  engine::Transform& t = canvas.transform();
  t.MakeRect();
  t.SetPivot({0, 0});
  t.SetSizeDelta({1440, 2560});
  UiBuild::AddImage(canvas, UiBuild::kCream).raycastTarget = false;

  // The room strip is twice the screen's width; the screen shows its middle.
  GameObject& view = UiBuild::Stretch(canvas, "Room");
  view.AddComponent<engine::RectMask>();
  GameObject& strip = UiBuild::Rect(view, "RoomImage", {0.5f, 0.5f}, {0, 0}, {2880, 2560});
  auto& roomImage = UiBuild::AddImage(strip, {1, 1, 1, 1});
  roomImage.raycastTarget = false;
  room.roomImage = &roomImage;

  GameObject& bar = UiBuild::Rect(canvas, "TopBar", {0.5f, 1}, {0, -130}, {1380, 170});
  engine::Label& gems = Counter(bar, "Gem", "UI/Icon/Gem", 0.2f, 480);
  gems.gameObject().AddComponent<Resource_Gem>().gemText = &gems;
  engine::Label& eggs = Counter(bar, "Egg", "UI/Icon/Egg", 0.7f, 640);
  eggs.gameObject().AddComponent<Resource_Egg>().eggText = &eggs;

  // Made before the hatch screen, so the screen covers it when open.
  auto& open = UiBuild::MakeButton(canvas, "HatchButton", Utility::GetLocalizedText("Hatch Title", "", ""), {0.5f, 0},
                                   {0, 280}, {760, 210}, UiBuild::kLemon);
  MainScene_Hatch& hatch = BuildHatchScreen(canvas);
  open.onClick.AddListener([&hatch] { hatch.OpenPopup(); });
  open.gameObject().Find("Text")->GetComponent<engine::Label>()->fontSize = 76;
  room.hatchPop = &hatch;

  // The old scene takes no touches while the next one loads; see SceneManager::SceneMove.
  GameObject& blocker = UiBuild::Stretch(canvas, SceneManager::kBlockerName);
  UiBuild::AddImage(blocker, {0, 0, 0, 0}).raycastTarget = false;
  auto& sound = world.CreateObject("SoundHelper").AddComponent<SoundHelper>();
  sound.bgmList = {ContentNames::roomMusic.begin(), ContentNames::roomMusic.end()};
  // The scene starts under the cover of the fade and uncovers itself.
  if (GameObject* fade = engine::Builders::Build(PublicTemplates::Path("FadePop"), world, &canvas)) {
    if (auto* cover = fade->GetComponent<engine::Group>()) cover->alpha = 1;
  }
  return &canvas;
}

void RegisterMainScene() { engine::Builders::Register(ScenePaths::kMainScene, BuildMainScene); }
