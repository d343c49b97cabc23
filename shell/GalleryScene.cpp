#include "shell/GalleryScene.h"

#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/LabelSprites.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AdServiceHelper.h"
#include "ui/ImageLabelToggle.h"
#include "ui/NoticePop.h"
#include "ui/PublicTemplates.h"
#include "ui/TabUI.h"
#include "ui/ToggleSlider.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A band of the gallery with its caption; its content sits 25 units below the band's centre.
GameObject& Section(GameObject& canvas, const std::string& name, float top, float height) {
  GameObject& s = UiBuild::Rect(canvas, name, {0.5f, 1}, {0, -top - height / 2}, {1320, height});
  // A lighter cream than the page, flat: a band of the page, not a window.
  UiBuild::AddImage(s, {1, 0xFB / 255.0f, 0xF3 / 255.0f, 1}).raycastTarget = false;
  GameObject& caption = UiBuild::Rect(s, "Caption", {0, 1}, {200, -40}, {380, 60});
  UiBuild::AddLabel(caption, name, 44, UiBuild::kCocoa, true);
  return s;
}
constexpr float kContentDrop = -25;

engine::Toggle& MakeToggle(GameObject& parent, const std::string& name, Vec2 anchor) {
  GameObject& box = UiBuild::Rect(parent, name, anchor, {0, kContentDrop}, {120, 120});
  UiBuild::AddImage(box, UiBuild::kCocoa);
  GameObject& mark = UiBuild::Rect(box, "Checkmark", {0.5f, 0.5f}, {0, 0}, {80, 80});
  UiBuild::AddImage(mark, UiBuild::kStrawberry).raycastTarget = false;
  // Wired while off, so the toggle shows its state as it is enabled.
  box.SetActive(false);
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.checkmark = &mark;
  box.SetActive(true);
  return toggle;
}

void BuildButtons(GameObject& canvas) {
  GameObject& buttons = Section(canvas, "Buttons", 200, 220);
  UiBuild::MakeButton(buttons, "Primary", "확인", {0.25f, 0.5f}, {0, kContentDrop}, {440, 130}, UiBuild::kMint);
  UiBuild::MakeButton(buttons, "Secondary", "취소", {0.75f, 0.5f}, {0, kContentDrop}, {440, 130}, UiBuild::kPeach)
      .interactable = false;
}

void BuildSwitches(GameObject& canvas) {
  GameObject& switches = Section(canvas, "Switches", 440, 220);
  MakeToggle(switches, "Toggle", {0.1f, 0.5f}).SetIsOn(true);

  // A toggle whose "on" picture follows it (the hatch screen's milk toggle).
  engine::Toggle& milk = MakeToggle(switches, "MilkToggle", {0.27f, 0.5f});
  GameObject& onLabel = UiBuild::Rect(milk.gameObject(), "OnLabel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& onPicture = UiBuild::AddImage(onLabel, {1, 1, 1, 1}, "UI/Icon/Milk");
  onPicture.preserveAspect = true;
  onPicture.raycastTarget = false;
  auto& follower = milk.gameObject().AddComponent<ImageLabelToggle>();
  follower.toggle = &milk;
  follower.onLabel = &onPicture;

  GameObject& sliderBack = UiBuild::Rect(switches, "ToggleSlider", {0.5f, 0.5f}, {0, kContentDrop}, {240, 110});
  auto& knobGraphic = UiBuild::AddImage(sliderBack, UiBuild::kCocoa);
  auto& toggleSlider = sliderBack.AddComponent<ToggleSlider>();
  toggleSlider.targetGraphic = &knobGraphic;
  toggleSlider.Init(true);

  GameObject& track = UiBuild::Rect(switches, "Slider", {0.8f, 0.5f}, {0, kContentDrop}, {380, 40});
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

void BuildText(GameObject& canvas) {
  GameObject& text = Section(canvas, "Text", 680, 220);
  GameObject& field = UiBuild::Rect(text, "NameInput", {0.28f, 0.5f}, {0, kContentDrop}, {620, 120});
  UiBuild::AddImage(field, UiBuild::kCocoa);
  GameObject& face = UiBuild::Rect(field, "Face", {0.5f, 0.5f}, {0, 0}, {608, 108});
  UiBuild::AddImage(face, UiBuild::kCream).raycastTarget = false;
  GameObject& typed = UiBuild::Rect(field, "Text", {0.5f, 0.5f}, {0, 0}, {560, 100});
  auto& typedLabel = UiBuild::AddLabel(typed, "", 52, UiBuild::kCocoa);
  typedLabel.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  GameObject& hint = UiBuild::Rect(field, "Placeholder", {0.5f, 0.5f}, {0, 0}, {560, 100});
  auto& hintLabel = UiBuild::AddLabel(hint, "쿠폰 번호를 입력해요", 48, {0.55f, 0.45f, 0.4f, 1});
  hintLabel.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  auto& input = field.AddComponent<engine::TextInput>();
  input.textComponent = &typedLabel;
  input.placeholder = &hint;
  input.characterLimit = 16;

  // Rich text: a colour, a size and an inline picture.
  GameObject& rich = UiBuild::Rect(text, "RichText", {0.77f, 0.5f}, {0, kContentDrop}, {560, 120});
  UiBuild::AddLabel(rich, "<color=#C94A5C>알</color> <sprite=0> <size=64>x3</size>", 52, UiBuild::kCocoa, true);
  rich.AddComponent<engine::LabelSprites>().pictures = {"Egg/Rare"};
}

void BuildTabs(GameObject& canvas) {
  GameObject& section = Section(canvas, "Tabs", 920, 380);
  // The switcher is laid out while its band is off, so it finds its tabs when it wakes and selects its
  // default tab as it is enabled, as any layout loads.
  section.SetActive(false);
  auto& tabs = section.AddComponent<TabUI>();
  const char* names[] = {"아이템", "보석", "알"};
  engine::Color colours[] = {UiBuild::kSky, UiBuild::kLemon, UiBuild::kMint};
  for (int i = 0; i < 3; ++i) {
    const std::string index = std::to_string(i);
    auto& button = UiBuild::MakeButton(section, "Tab" + index, names[i], {0.2f + 0.3f * i, 1}, {0, -140}, {340, 120},
                                       colours[i]);
    GameObject& panel = UiBuild::Rect(section, "Panel" + index, {0.5f, 0}, {0, 100}, {1200, 150});
    UiBuild::AddImage(panel, colours[i]).raycastTarget = false;
    GameObject& caption = UiBuild::Stretch(panel, "Text");
    UiBuild::AddLabel(caption, std::string(names[i]) + " <color=#C94A5C>탭</color> <size=40>내용</size>", 56,
                      UiBuild::kCocoa);
    tabs.tabs.push_back({&button, nullptr, {&panel}});
  }
  section.SetActive(true);
}

void BuildLists(GameObject& canvas) {
  GameObject& section = Section(canvas, "Lists", 1320, 480);
  GameObject& viewport = UiBuild::Rect(section, "Viewport", {0.3f, 0.5f}, {0, kContentDrop}, {700, 380});
  UiBuild::AddImage(viewport, UiBuild::kCream);
  viewport.AddComponent<engine::RectMask>();
  GameObject& content = UiBuild::Rect(viewport, "Content", {0, 1}, {0, 0}, {700, 0});
  content.transform().SetPivot({0, 1});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = 16;
  column.padding = {20, 20, 20, 20};
  column.fitContent = true;
  for (int i = 1; i <= 12; ++i) {
    GameObject& row = UiBuild::Rect(content, "Row" + std::to_string(i), {0, 1}, {0, 0}, {660, 100});
    UiBuild::AddImage(row, i % 2 ? UiBuild::kPeach : UiBuild::kSky).raycastTarget = false;
    GameObject& caption = UiBuild::Stretch(row, "Text");
    UiBuild::AddLabel(caption, "너블링 " + std::to_string(i), 48, UiBuild::kCocoa);
  }
  column.Rebuild();
  auto& scroll = viewport.AddComponent<engine::ScrollView>();
  scroll.content = &content;

  GameObject& grid = UiBuild::Rect(section, "Grid", {0.8f, 0.5f}, {0, kContentDrop}, {400, 400});
  auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
  cells.columns = 3;
  cells.cellSize = {120, 120};
  cells.spacing = 15;
  for (int i = 0; i < 9; ++i) {
    GameObject& cell = grid.CreateChild("Cell" + std::to_string(i));
    cell.transform().MakeRect();
    UiBuild::AddImage(cell, i % 3 == 0 ? UiBuild::kLemon : i % 3 == 1 ? UiBuild::kMint : UiBuild::kStrawberry);
  }
  cells.Rebuild();
}

// A confirmation stretched over `host`, closed; built from the same parts as every popup.
UI_Confirm& MakeConfirm(GameObject& host, const std::string& name) {
  GameObject& root = UiBuild::Stretch(host, name);
  UiBuild::AddImage(root, {0, 0, 0, 0.55f});
  GameObject& panel = UiBuild::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 600});
  UiBuild::AddPanel(panel);
  GameObject& question = UiBuild::Rect(panel, "Question", {0.5f, 1}, {0, -180}, {900, 240});
  UiBuild::AddLabel(question, "30젬으로 방을 열까요?", 60, UiBuild::kCocoa);
  auto& confirm = UiBuild::AddClosedPopup<UI_Confirm>(root, panel);
  PublicTemplates::UsualAnimations(confirm);
  UiBuild::MakeButton(panel, "OK", "확인", {0.7f, 0}, {0, 110}, {360, 130}, UiBuild::kMint, [&confirm] { confirm.OnOK(); });
  UiBuild::MakeButton(panel, "Cancel", "취소", {0.3f, 0}, {0, 110}, {360, 130}, UiBuild::kPeach,
                      [&confirm] { confirm.OnCancel(); });
  return confirm;
}

// A window-sized stage, drawn small, where a popup shows open for the gallery's picture.
GameObject& PreviewHost(GameObject& parent, const std::string& name, float anchorX) {
  GameObject& host = UiBuild::Rect(parent, name, {anchorX, 0}, {0, 230}, {1300, 800});
  host.transform().SetLocalScale({0.47f, 0.47f, 1});
  return host;
}

void BuildPopups(engine::World& world, GameObject& canvas) {
  GameObject& section = Section(canvas, "Popups", 1820, 700);

  UI_Confirm& confirm = MakeConfirm(canvas, "ConfirmPopup");
  confirm.gameObject().SetActive(false);
  UiBuild::MakeButton(section, "OpenConfirm", "확인 창", {0.14f, 1}, {0, -150}, {300, 130}, UiBuild::kSky,
                      [&confirm] { confirm.OpenPopup(); });
  engine::World* w = &world;
  GameObject* canvasPtr = &canvas;
  UiBuild::MakeButton(section, "OpenNotice", "알림", {0.38f, 1}, {0, -150}, {300, 130}, UiBuild::kLemon,
                      [w, canvasPtr] {
                        GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), *w, canvasPtr);
                        if (!pop) return;
                        if (auto* notice = pop->GetComponent<NoticePop>()) {
                          notice->Init("너블링 알이 가득 찼어요.", nullptr, "");
                          notice->OpenPopup();
                        }
                      });
  // A cover with no target uncovers itself again, so the gallery stays usable.
  UiBuild::MakeButton(section, "OpenFade", "페이드", {0.62f, 1}, {0, -150}, {300, 130}, UiBuild::kStrawberry,
                      [w, canvasPtr] { engine::Builders::Build(PublicTemplates::Path("FadePop"), *w, canvasPtr); });
  // A rewarded advert, as the shop and the boosts ask for one; its answer shows in a notice.
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();  // gone at once if one runs already
  engine::Ref<GameObject> canvasRef = &canvas;
  UiBuild::MakeButton(section, "OpenAdvert", "광고", {0.86f, 1}, {0, -150}, {300, 130}, UiBuild::kMint, [w, canvasRef] {
    AdServiceHelper::ShowRewardedAd([w, canvasRef](AdResult result) {
      if (!canvasRef) return;  // the answer came after the gallery had gone
      GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), *w, canvasRef.get());
      if (auto* notice = pop ? pop->GetComponent<NoticePop>() : nullptr) {
        notice->Init(result == AdResult::Finished ? "보상을 받았어요!" : "광고를 끝까지 보지 않았어요.", nullptr, "");
        notice->OpenPopup();
      }
    });
  });

  // Each ready-made popup shown open, small, so the gallery's picture holds them too.
  MakeConfirm(PreviewHost(section, "ConfirmPreview", 0.25f), "Confirm").OpenPopup();
  GameObject& noticeHost = PreviewHost(section, "NoticePreview", 0.75f);
  if (GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), world, &noticeHost)) {
    if (auto* notice = pop->GetComponent<NoticePop>()) {
      notice->Init("두 개의 버튼이 있는 <color=#C94A5C>알림</color>이에요.", nullptr, "", "");
      notice->OpenPopup();
    }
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
  GameObject& title = UiBuild::Rect(canvas, "Title", {0.5f, 1}, {0, -100}, {1300, 140});
  UiBuild::AddLabel(title, "UI 갤러리", 96, UiBuild::kCocoa, true);
  BuildButtons(canvas);
  BuildSwitches(canvas);
  BuildText(canvas);
  BuildTabs(canvas);
  BuildLists(canvas);
  BuildPopups(world, canvas);
  return &canvas;
}
