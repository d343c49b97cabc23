#include "shell/GalleryScene.h"

#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/Settings.h"
#include "ui/NoticePop.h"
#include "ui/PublicTemplates.h"
#include "ui/TabUI.h"
#include "ui/ToggleSlider.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

namespace {

GameObject& Section(GameObject& canvas, const std::string& name, float top, float height) {
  GameObject& s = UiBuild::Rect(canvas, name, {0.5f, 1}, {0, -top - height / 2}, {1320, height});
  UiBuild::AddImage(s, {1, 1, 1, 0.6f}).raycastTarget = false;
  GameObject& caption = UiBuild::Rect(s, "Caption", {0, 1}, {200, -40}, {380, 60});
  UiBuild::AddLabel(caption, name, 44, UiBuild::kCocoa, true);
  return s;
}

engine::Toggle& MakeToggle(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset) {
  GameObject& box = UiBuild::Rect(parent, name, anchor, offset, {120, 120});
  UiBuild::AddImage(box, UiBuild::kCocoa);
  GameObject& mark = UiBuild::Rect(box, "Checkmark", {0.5f, 0.5f}, {0, 0}, {80, 80});
  UiBuild::AddImage(mark, UiBuild::kStrawberry).raycastTarget = false;
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.checkmark = &mark;
  return toggle;
}

void BuildControls(GameObject& canvas) {
  GameObject& buttons = Section(canvas, "Buttons", 260, 260);
  UiBuild::MakeButton(buttons, "Primary", "확인", {0.25f, 0.5f}, {0, -20}, {440, 150}, UiBuild::kMint);
  UiBuild::MakeButton(buttons, "Secondary", "취소", {0.75f, 0.5f}, {0, -20}, {440, 150}, UiBuild::kPeach)
      .interactable = false;

  GameObject& switches = Section(canvas, "Switches", 560, 260);
  MakeToggle(switches, "Toggle", {0.15f, 0.5f}, {0, -20}).SetIsOn(true);
  GameObject& sliderBack = UiBuild::Rect(switches, "ToggleSlider", {0.45f, 0.5f}, {0, -20}, {260, 120});
  auto& knobGraphic = UiBuild::AddImage(sliderBack, UiBuild::kCocoa);
  auto& toggleSlider = sliderBack.AddComponent<ToggleSlider>();
  toggleSlider.targetGraphic = &knobGraphic;
  toggleSlider.Init(true);
  auto& settingSwitch = sliderBack.AddComponent<Settings>();
  settingSwitch.optionType = Settings::Type::NONE;  // a look only: switching it changes no setting

  GameObject& track = UiBuild::Rect(switches, "Slider", {0.78f, 0.5f}, {0, -20}, {420, 40});
  UiBuild::AddImage(track, UiBuild::kCocoa);
  GameObject& fill = UiBuild::Stretch(track, "Fill");
  UiBuild::AddImage(fill, UiBuild::kLemon).raycastTarget = false;
  GameObject& handle = UiBuild::Rect(track, "Handle", {0, 0.5f}, {0, 0}, {70, 90});
  UiBuild::AddImage(handle, UiBuild::kStrawberry).raycastTarget = false;
  auto& slider = track.AddComponent<engine::Slider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(0.6f);
}

void BuildTabsAndLists(GameObject& canvas) {
  GameObject& tabsSection = Section(canvas, "Tabs", 860, 420);
  auto& tabs = tabsSection.AddComponent<TabUI>();
  const char* names[] = {"아이템", "보석", "알"};
  engine::Color colours[] = {UiBuild::kSky, UiBuild::kLemon, UiBuild::kMint};
  for (int i = 0; i < 3; ++i) {
    auto& button = UiBuild::MakeButton(tabsSection, std::string("Tab") + std::to_string(i), names[i],
                                       {0.2f + 0.3f * i, 1}, {0, -150}, {340, 130}, colours[i]);
    GameObject& panel = UiBuild::Rect(tabsSection, std::string("Panel") + std::to_string(i), {0.5f, 0},
                                      {0, 100}, {1200, 160});
    UiBuild::AddImage(panel, colours[i]).raycastTarget = false;
    GameObject& text = UiBuild::Stretch(panel, "Text");
    UiBuild::AddLabel(text, std::string(names[i]) + " <color=#C94A5C>탭</color> <size=40>내용</size>", 56,
                      UiBuild::kCocoa);
    tabs.tabs.push_back({&button, nullptr, {&panel}});
  }

  GameObject& listSection = Section(canvas, "Scroll", 1320, 560);
  GameObject& viewport = UiBuild::Rect(listSection, "Viewport", {0.3f, 0.5f}, {0, -30}, {700, 440});
  UiBuild::AddImage(viewport, UiBuild::kCream);
  viewport.AddComponent<engine::RectMask>();
  GameObject& content = UiBuild::Rect(viewport, "Content", {0, 1}, {0, 0}, {700, 0});
  content.transform().SetPivot({0, 1});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 16;
  column.padding = {20, 20, 20, 20};
  column.fitContent = true;
  for (int i = 1; i <= 12; ++i) {
    GameObject& row = UiBuild::Rect(content, "Row" + std::to_string(i), {0, 1}, {0, 0}, {660, 110});
    UiBuild::AddImage(row, i % 2 ? UiBuild::kPeach : UiBuild::kSky).raycastTarget = false;
    GameObject& text = UiBuild::Stretch(row, "Text");
    UiBuild::AddLabel(text, "너블링 " + std::to_string(i), 48, UiBuild::kCocoa);
  }
  column.Rebuild();
  auto& scroll = viewport.AddComponent<engine::ScrollView>();
  scroll.content = &content;

  GameObject& grid = UiBuild::Rect(listSection, "Grid", {0.8f, 0.5f}, {0, -30}, {440, 440});
  auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
  cells.columns = 3;
  cells.cellSize = {130, 130};
  cells.spacing = 15;
  for (int i = 0; i < 9; ++i) {
    GameObject& cell = grid.CreateChild("Cell" + std::to_string(i));
    cell.transform().MakeRect();
    UiBuild::AddImage(cell, i % 3 == 0 ? UiBuild::kLemon : i % 3 == 1 ? UiBuild::kMint : UiBuild::kStrawberry);
  }
  cells.Rebuild();
}

void BuildPopups(engine::World& world, GameObject& canvas) {
  GameObject& launchers = Section(canvas, "Popups", 1920, 260);
  // The confirmation, built from the same parts as every popup.
  GameObject& confirmRoot = UiBuild::Stretch(canvas, "ConfirmPopup");
  UiBuild::AddImage(confirmRoot, {0, 0, 0, 0.55f});
  GameObject& panel = UiBuild::Rect(confirmRoot, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 600});
  UiBuild::AddImage(panel, UiBuild::kCream);
  GameObject& question = UiBuild::Rect(panel, "Question", {0.5f, 1}, {0, -180}, {900, 240});
  UiBuild::AddLabel(question, "30젬으로 방을 열까요?", 60, UiBuild::kCocoa);
  auto& group = confirmRoot.AddComponent<engine::Group>();
  auto& panelGroup = panel.AddComponent<engine::Group>();
  auto& confirm = confirmRoot.AddComponent<UI_Confirm>();
  confirm.popupGroup = &group;
  confirm.popupPanel = &panelGroup;
  confirm.animation_ShowPopup.duration = 0.28f;
  confirm.animation_HidePopup.duration = 0.18f;
  confirm.animation_HidePopup.blackoutAlphaFrom = confirm.animation_HidePopup.alphaFrom = 1;
  confirm.animation_HidePopup.blackoutAlphaTo = confirm.animation_HidePopup.alphaTo = 0;
  group.alpha = 0;
  group.blocksRaycasts = false;
  UiBuild::MakeButton(panel, "OK", "확인", {0.7f, 0}, {0, 110}, {360, 140}, UiBuild::kMint, [&confirm] { confirm.OnOK(); });
  UiBuild::MakeButton(panel, "Cancel", "취소", {0.3f, 0}, {0, 110}, {360, 140}, UiBuild::kPeach,
                      [&confirm] { confirm.OnCancel(); });
  confirmRoot.SetActive(false);

  UiBuild::MakeButton(launchers, "OpenConfirm", "확인 창", {0.2f, 0.5f}, {0, -20}, {360, 140}, UiBuild::kSky,
                      [&confirm] { confirm.OpenPopup(); });
  engine::World* w = &world;
  GameObject* canvasPtr = &canvas;
  UiBuild::MakeButton(launchers, "OpenNotice", "알림", {0.5f, 0.5f}, {0, -20}, {360, 140}, UiBuild::kLemon,
                      [w, canvasPtr] {
                        GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), *w, canvasPtr);
                        if (!pop) return;
                        if (auto* notice = pop->GetComponent<NoticePop>()) {
                          notice->Init("너블링 알이 가득 찼어요.", nullptr, "");
                          notice->OpenPopup();
                        }
                      });
  UiBuild::MakeButton(launchers, "OpenFade", "페이드", {0.8f, 0.5f}, {0, -20}, {360, 140}, UiBuild::kStrawberry,
                      [w, canvasPtr] { engine::Builders::Build(PublicTemplates::Path("FadePop"), *w, canvasPtr); });

  // One notice shown from the start, so the gallery's picture holds a popup too.
  if (GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), world, &canvas)) {
    pop->SetName("GalleryNotice");
    if (auto* notice = pop->GetComponent<NoticePop>()) {
      notice->Init("두 개의 버튼이 있는 <color=#C94A5C>알림</color>이에요.", nullptr, "", "");
      notice->OpenPopup();
    }
    pop->transform().SetAnchors({0, 0}, {1, 0.3f});
  }
}

}  // namespace

GameObject* BuildGalleryScene(engine::World& world, GameObject*) {
  GameObject& canvas = world.CreateObject("Canvas");
  engine::Transform& t = canvas.transform();
  t.MakeRect();
  t.SetPivot({0, 0});
  t.SetSizeDelta({1440, 2560});
  UiBuild::AddImage(canvas, UiBuild::kCream).raycastTarget = false;
  GameObject& title = UiBuild::Rect(canvas, "Title", {0.5f, 1}, {0, -130}, {1300, 160});
  UiBuild::AddLabel(title, "UI 갤러리", 96, UiBuild::kCocoa, true);
  BuildControls(canvas);
  BuildTabsAndLists(canvas);
  BuildPopups(world, canvas);
  return &canvas;
}
