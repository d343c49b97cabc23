#include "ui/PublicTemplates.h"

#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "ui/FadePop.h"
#include "ui/NoticePop.h"
#include "ui/UiBuild.h"

using engine::Curve;
using engine::GameObject;
using engine::World;

namespace {

GameObject* BuildFadePop(World& world, GameObject* parent) {
  GameObject& root = parent ? UiBuild::Stretch(*parent, "FadePop") : world.CreateObject("FadePop");
  root.transform().MakeRect();
  // The cover is opaque night plum: scenes change behind it unseen.
  UiBuild::AddImage(root, UiBuild::kPlum);
  GameObject& panel = UiBuild::Stretch(root, "Panel");
  auto& fade = UiBuild::AddClosedPopup<FadePop>(root, panel);
  // 0.35 s each way, linear, no scale: opaque well before the fixed 0.5 s call.
  for (UIAnimation_ShowPopup* a : {static_cast<UIAnimation_ShowPopup*>(&fade.animation_ShowPopup),
                                   static_cast<UIAnimation_ShowPopup*>(&fade.animation_HidePopup)}) {
    a->duration = 0.35f;
    a->blackoutAlphaCurve = Curve::Linear();
    a->alphaFrom = a->alphaTo = 1;
  }
  fade.animation_ShowPopup.blackoutAlphaFrom = 0;
  fade.animation_ShowPopup.blackoutAlphaTo = 1;
  fade.animation_HidePopup.blackoutAlphaFrom = 1;
  fade.animation_HidePopup.blackoutAlphaTo = 0;
  fade.animation_HidePopup.deactiveAfterAnim = false;  // it is destroyed anyway
  return &root;
}

GameObject* BuildNoticePop(World& world, GameObject* parent) {
  GameObject& root = parent ? UiBuild::Stretch(*parent, "NoticePop") : world.CreateObject("NoticePop");
  root.transform().MakeRect();
  UiBuild::AddImage(root, {0, 0, 0, 0.55f});  // the dim backdrop catches stray taps
  GameObject& panel = UiBuild::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1100, 700});
  UiBuild::AddPanel(panel);
  GameObject& title = UiBuild::Rect(panel, "Title", {0.5f, 1}, {0, -220}, {960, 320});
  UiBuild::AddLabel(title, "", 56, UiBuild::kCocoa);
  auto& notice = UiBuild::AddClosedPopup<NoticePop>(root, panel);
  PublicTemplates::UsualAnimations(notice);
  GameObject& single = UiBuild::Rect(panel, "SingleButton", {0.5f, 0}, {0, 130}, {1000, 160});
  UiBuild::MakeButton(single, "OK", "확인", {0.5f, 0.5f}, {0, 0}, {420, 140}, UiBuild::kMint, [&notice] { notice.OnOK(); });
  GameObject& twin = UiBuild::Rect(panel, "DoubleButton", {0.5f, 0}, {0, 130}, {1000, 160});
  UiBuild::MakeButton(twin, "Left", "취소", {0.25f, 0.5f}, {0, 0}, {420, 140}, UiBuild::kPeach,
                      [&notice] { notice.OnCancel(); });
  UiBuild::MakeButton(twin, "Right", "확인", {0.75f, 0.5f}, {0, 0}, {420, 140}, UiBuild::kMint,
                      [&notice] { notice.OnOK(); });
  return &root;
}

}  // namespace

namespace PublicTemplates {

void UsualAnimations(UI_PopupBehaviour& popup) {
  auto& show = popup.animation_ShowPopup;
  show.duration = 0.28f;
  show.blackoutAlphaCurve = Curve::EaseOutQuad();
  show.alphaCurve = Curve::Piecewise({{0, 0}, {0.6f, 1}, {1, 1}});
  show.scaleFrom = {0.7f, 0.7f, 1};
  show.scaleXCurve = show.scaleYCurve = Curve::EaseOutBack(1.4f);
  auto& hide = popup.animation_HidePopup;
  hide.duration = 0.18f;
  hide.blackoutAlphaFrom = 1;
  hide.blackoutAlphaTo = 0;
  hide.blackoutAlphaCurve = Curve::EaseInQuad();
  hide.alphaFrom = 1;
  hide.alphaTo = 0;
  hide.alphaCurve = Curve::EaseInQuad();
  hide.scaleFrom = {1, 1, 1};
  hide.scaleTo = {0.85f, 0.85f, 1};
  hide.scaleXCurve = hide.scaleYCurve = Curve::EaseInCubic();
}

void Register() {
  engine::Builders::Register(Path("FadePop"), BuildFadePop);
  engine::Builders::Register(Path("NoticePop"), BuildNoticePop);
}

}  // namespace PublicTemplates
