#include "ui/UiBuild.h"

#include "engine/Button.h"
#include "engine/Visuals.h"
#include "ui/PublicTemplates.h"
#include "ui/UI_Confirm.h"

namespace UiBuild {

engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
                         engine::Vec2 size) {
  engine::GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.MakeRect();
  t.SetAnchors(anchor, anchor);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition(offset);
  return o;
}

engine::GameObject& Stretch(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  return o;
}

engine::Image& AddImage(engine::GameObject& o, engine::Color color, const std::string& picture) {
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.picture = picture;
  return image;
}

engine::Label& AddLabel(engine::GameObject& o, const std::string& text, float size, engine::Color color, bool bold) {
  auto& label = o.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  return label;
}

namespace {
// The rounded button pictures drawn for each accent colour of the palette.
const char* ButtonPictureFor(engine::Color color) {
  struct Entry {
    engine::Color color;
    const char* picture;
  };
  static const Entry kPictures[] = {{kMint, "UI/Button/Mint"},   {kPeach, "UI/Button/Peach"},
                                    {kSky, "UI/Button/Sky"},     {kLemon, "UI/Button/Lemon"},
                                    {kStrawberry, "UI/Button/Strawberry"}};
  for (const Entry& e : kPictures)
    if (e.color == color) return e.picture;
  return nullptr;
}
}  // namespace

engine::Image& AddPanel(engine::GameObject& o) {
  engine::Image& panel = AddImage(o, {1, 1, 1, 1}, "UI/Panel");
  panel.slice = engine::SliceBorders{56, 56, 56, 56};  // the rounded corners of the 600 × 400 picture
  return panel;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                           std::function<void()> onClick) {
  engine::GameObject& o = Rect(parent, name, anchor, offset, size);
  if (const char* picture = ButtonPictureFor(color)) {
    // The round ends keep their width; the picture stretches between them and in height.
    AddImage(o, {1, 1, 1, 1}, picture).slice = engine::SliceBorders{64, 0, 64, 0};
  } else {
    AddImage(o, kCocoa);
    engine::GameObject& face = Rect(o, "Face", {0.5f, 0.5f}, {0, 3}, {size.x - 10, size.y - 10});
    AddImage(face, color).raycastTarget = false;
  }
  engine::GameObject& caption = Stretch(o, "Text");
  AddLabel(caption, text, 56, kCocoa, true);
  auto& button = o.AddComponent<engine::Button>();
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

UI_Confirm& MakeConfirm(engine::GameObject& host, const std::string& name, const std::string& message,
                        const std::string& okText, const std::string& cancelText) {
  engine::GameObject& root = Stretch(host, name);
  AddImage(root, {0, 0, 0, 0.55f});  // the dim backdrop catches stray taps
  engine::GameObject& panel = Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1100, 640});
  AddImage(panel, kCocoa);
  engine::GameObject& inner = Rect(panel, "Inner", {0.5f, 0.5f}, {0, 0}, {1088, 628});
  AddImage(inner, kCream).raycastTarget = false;
  engine::GameObject& text = Rect(panel, "Message", {0.5f, 1}, {0, -200}, {980, 300});
  AddLabel(text, message, 56, kCocoa);
  auto& confirm = AddClosedPopup<UI_Confirm>(root, panel);
  PublicTemplates::UsualAnimations(confirm);
  const bool twoButtons = !cancelText.empty();
  MakeButton(panel, "OK", okText, {twoButtons ? 0.72f : 0.5f, 0}, {0, 120}, {400, 140}, kMint,
             [&confirm] { confirm.OnOK(); });
  if (twoButtons)
    MakeButton(panel, "Cancel", cancelText, {0.28f, 0}, {0, 120}, {400, 140}, kPeach, [&confirm] { confirm.OnCancel(); });
  return confirm;
}

}  // namespace UiBuild
