#include "screens/MainSceneLayout.h"

#include <map>

#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/Application.h"
#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/ScenePreparation.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/InventoryWebtoon.h"
#include "screens/hatch/HatchScreenLayout.h"
#include "screens/MainSceneControls.h"
#include "screens/care/CareResultPopup.h"
#include "screens/care/CareScreensLayout.h"
#include "screens/care/Resource_Care.h"
#include "screens/coupon/Coupon.h"
#include "screens/coupon/CouponLayout.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "screens/towns/TownScreensLayout.h"
#include "screens/collection/CollectionLayout.h"
#include "screens/collection/CollectionViewer.h"
#include "screens/hatch/MainScene_Hatch.h"
#include "screens/rewards/BreederExpSliderLayout.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardPopupLayout.h"
#include "screens/room/Resource_Egg.h"
#include "screens/room/Resource_Gem.h"
#include "screens/room/RoomManager.h"
#include "screens/room/RoomSceneLayout.h"
#include "screens/settings/SettingsLayout.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/ShopPopupLayout.h"
#include "screens/story/StoryLayout.h"
#include "shell/SceneCanvas.h"
#include "shell/ScenePaths.h"
#include "ui/BackPress.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;

namespace {

constexpr float kTopBarHeight = 170;     // the counters, clear of the status bar of a phone
constexpr float kGemCounterWidth = 480;  // "1,234,567" at the number style
constexpr float kEggCounterWidth = 640;  // "4 (19:59)"

void BuildTopBar(GameObject& canvas) {
  GameObject& bar =
      UiBuild::Band(canvas, "TopBar", UiBuild::Edge::Top, kTopBarHeight, Theme::kGapLarge, {.gap = Theme::kGapLarge});
  engine::Label& gems = UiBuild::Counter(bar, "Gem", "UI/Icon/Gem", kGemCounterWidth);
  gems.gameObject().AddComponent<Resource_Gem>().gemText = &gems;
  engine::Label& eggs = UiBuild::Counter(bar, "Egg", "UI/Icon/Egg", kEggCounterWidth);
  eggs.gameObject().AddComponent<Resource_Egg>().eggText = &eggs;
}

std::map<std::string, MainSceneAddition>& Additions() {
  static std::map<std::string, MainSceneAddition> additions;
  return additions;
}

}  // namespace

void SetMainSceneAddition(const std::string& name, MainSceneAddition addition) {
  Additions()[name] = std::move(addition);
}

GameObject* BuildMainScene(engine::World& world, GameObject*) {
  // The room manager comes first: a main scene opened directly loads the game as it is made.
  auto& room = world.CreateObject("RoomManager").AddComponent<RoomManager>();
  SceneCanvas scene(world, {.music = SceneCanvas::Music(ContentNames::roomMusic)});
  GameObject& canvas = scene.canvas();

  // The room strip is twice the screen's width; the screen opens on its middle.
  BuildRoomStrip(canvas, room);

  BuildTopBar(canvas);
  // Each later screen binds its control here, after building its popup over the room.
  MainSceneControls& controls = BuildMainSceneControls(canvas);
  CareResultPopup& careResult = BuildCareScreens(canvas);
  MainScene_Town_Room& rooms = BuildTownScreens(canvas);
  controls.Bind(MainSceneControl::Rooms, [&rooms] { rooms.OpenPopup(); });

  // Made before the hatch screen, so the screen covers it when open; it stands above the room's floor.
  constexpr float kDockMargin = 180;  // above the phone's home gesture area
  GameObject& dock =
      UiBuild::Band(canvas, "Dock", UiBuild::Edge::Bottom, Theme::Look(Theme::ButtonSize::Hero).size.y, kDockMargin);
  auto& open = UiBuild::Button(dock, "HatchButton", {Theme::Tone::Lemon, Theme::ButtonSize::Hero}, Layout::hatchTitle);
  MainScene_Hatch& hatch = BuildHatchScreen(canvas);
  open.onClick.AddListener([&hatch] { hatch.OpenPopup(); });
  room.hatchPop = &hatch;
  // Over the hatch screen, which leads to the shop, and under the reward popup, which a coupon opens.
  ShopPopup& shop = BuildShopPopup(canvas);
  controls.Bind(MainSceneControl::Shop, [&shop] { shop.OpenPopup(); });
  hatch.openShop = [&shop](ShopTab tab) { shop.OpenPopup(tab); };
  rooms.offerGems = [&shop] { shop.OpenPopup(ShopTab::Gem); };
  // A finished care's result is seen before the shop replaces the service (it opens under the shop).
  shop.showWaitingCareResult = [&shop, &careResult] {
    if (!Resource_Care::IsResultWaiting()) return false;
    shop.ClosePopup();
    careResult.OpenPopup();
    return true;
  };
  Coupon& coupon = BuildCouponScreen(canvas);
  controls.Bind(MainSceneControl::Coupon, [&coupon] { coupon.OpenPopup(); });
  UI_PopupBehaviour& settings = BuildSettingsScreen(canvas);
  controls.Bind(MainSceneControl::Settings, [&settings] { settings.OpenPopup(); });
  // A Nubling's gift is shown over the room; a piece of furniture then arrives in it.
  RewardPopup& reward = BuildRewardPopup(canvas);
  room.rewardPop = &reward;
  coupon.rewardPop = &reward;
  // A Nubling's story and the collection book; the reward popup stays above them, for their reports.
  GameObject& roomStrip = *canvas.Find("Room/RoomImage");
  BuildRoomStory(canvas, room, reward, roomStrip);
  CollectionViewer& collection = BuildCollectionViewer(canvas, reward, roomStrip);
  room.nublingPop = &collection;
  controls.Bind(MainSceneControl::Collection, [&collection] { collection.OpenPopup(); });
  reward.gameObject().SetAsLastSibling();
  reward.onGiftFurniture.AddListener([&room](const DB::Furniture& piece) { room.OnGiftFurniture(piece); });
  // What waits to be read is told over everything else the scene shows on start.
  room.existCharacteristicPop = &UiBuild::MakeConfirm(
      canvas, "ExistCharacteristicPop", Layout::popupExistCharacteristic, Layout::buttonOK, Layout::buttonCancel);
  room.existDiaryPop =
      &UiBuild::MakeConfirm(canvas, "ExistDiaryPop", Layout::popupExistDiary, Layout::buttonOK, Layout::buttonCancel);
  // The question about a stage left in play comes above the news.
  room.resumeStagePop =
      &UiBuild::MakeConfirm(canvas, "ResumeStagePop", Layout::popupResumeStage, Layout::buttonYes, Layout::buttonNo);
  // The experience bar joins the top bar last, so its licence opens above everything else.
  AddBreederExpBar(*canvas.Find("TopBar"), canvas);
  // A back press on the bare room asks before leaving the game.
  UI_Confirm& quit = UiBuild::MakeConfirm(canvas, "QuitPop", Layout::popupQuit, Layout::buttonYes, Layout::buttonNo);
  scene.backPress().onBare = [&quit] { quit.OpenPopup([] { engine::Application::RequestQuit(); }, {}); };
  for (const auto& [name, addition] : Additions()) addition(canvas, room, controls);
  return scene.Finish();
}

void RegisterMainScene() {
  engine::Builders::Register(ScenePaths::kMainScene, BuildMainScene);
  // The scene opens on the first room, whose picture is by far its largest: made while the loading
  // screen is up even on the first launch, before the scene has ever been shown. The first launch
  // opens the first episode over it, its pages the size of the screen.
  engine::ScenePreparation::Foresee(ScenePaths::kMainScene, [] {
    std::vector<engine::ScenePreparation::ForeseenPicture> pictures{
        {std::string(ContentNames::roomPicturePrefix) + std::string(ContentNames::defaultRoom), RoomScene::kStripSize}};
    if (!Inventory::Webtoon::IsExistEpisode())
      for (auto& page : ForeseenWebtoonOpening(RoomManager::kFirstEpisode)) pictures.push_back(std::move(page));
    return pictures;
  });
}
