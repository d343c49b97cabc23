/*
 * Builds the scene-change cover and the notice popup in code, and registers a builder for each
 * under its path, which has to happen before either can be built by that path. Both builders make
 * a root, put a closed popup component on it with its panel, and then set the animations. The
 * usual show settings live in one function, used both for real popups and for working out the
 * scale of the first frame, so the two agree.
 */
#include "ui/PublicTemplates.h"

#include "engine/AnimationBase.h"
#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "ui/FadePop.h"
#include "ui/NoticePop.h"
#include "ui/UIAnimation_ShowPopup.h"
#include "ui/UiBuild.h"

using engine::Curve;
using engine::GameObject;
using engine::World;
using ContentNames::Layout;

namespace {

// A template's root: stretched over the parent it is made under, or a root of the scene.
GameObject& StretchedOrRoot(World& world, GameObject* parent, const std::string& name) {
  // With a parent the root fills it; with none it becomes a scene object of its own and needs a
  // rect made for it.
  if (parent) return UiBuild::Stretch(*parent, name);
  GameObject& root = world.CreateObject(name);
  root.transform().MakeRect();
  return root;
}

GameObject* BuildFadePop(World& world, GameObject* parent) {
  GameObject& root = StretchedOrRoot(world, parent, "FadePop");
  // The cover is opaque night plum: scenes change behind it unseen.
  UiBuild::AddImage(root, Theme::kPlum);
  GameObject& panel = UiBuild::Stretch(root, "Panel");
  auto& fade = UiBuild::AddClosedPopup<FadePop>(root, panel);
  // 0.35 s each way, linear, no scale: opaque well before the fixed 0.5 s call.
  for (UIAnimation_ShowPopup* a : {static_cast<UIAnimation_ShowPopup*>(&fade.animation_ShowPopup),
                                   static_cast<UIAnimation_ShowPopup*>(&fade.animation_HidePopup)}) {
    a->duration = 0.35f;
    a->blackoutAlphaCurve = Curve::Linear();
    // The panel's own alpha stays at 1 throughout, so the blackout alone does the fading, 0 to 1
    // on showing and 1 to 0 on hiding.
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
  UiBuild::Frame frame = UiBuild::BuildPopupFrame(StretchedOrRoot(world, parent, "NoticePop"), {});
  GameObject& panel = frame.panel;
  const float buttonHeight = Theme::Look(Theme::ButtonSize::Regular).size.y;
  // The padding comes off both sides of each axis; the title below then gets the height left over
  // by the button row and one gap.
  const engine::Vec2 inside = Theme::Size(Theme::PopupSize::Notice) - engine::Vec2{2 * Theme::kPanelPadding, 2 * Theme::kPanelPadding};
  // The text is set by Init: a label named "Title", as every notice's layout has it.
  UiBuild::Text(panel, "Title", Theme::Text::Body, {inside.x, inside.y - buttonHeight - Theme::kGap});
  // Added before the buttons, because their callbacks hold a reference to it.
  auto& notice = UiBuild::AddClosedPopup<NoticePop>(frame.root, panel);
  PublicTemplates::UsualAnimations(notice);
  // Both rows are built here, and Init later switches one on and the other off by these exact
  // names.
  GameObject& single = UiBuild::Line(panel, "SingleButton", buttonHeight);
  UiBuild::Button(single, "OK", {Theme::Tone::Mint}, Layout::buttonOK, [&notice] { notice.OnOK(); });
  GameObject& twin = UiBuild::Line(panel, "DoubleButton", buttonHeight);
  // The left button must run OnCancel and the right one OnOK, since NoticePop ties its left and
  // right method names to those calls.
  UiBuild::Button(twin, "Left", {Theme::Tone::Peach}, Layout::buttonCancel, [&notice] { notice.OnCancel(); });
  UiBuild::Button(twin, "Right", {Theme::Tone::Mint}, Layout::buttonOK, [&notice] { notice.OnOK(); });
  return &frame.root;
}

}  // namespace

namespace PublicTemplates {

namespace {
void UsualShow(UIAnimation_ShowPopup& show) {
  show.duration = 0.28f;
  show.blackoutAlphaCurve = Curve::EaseOutQuad();
  // The panel is fully opaque at 60% of the time, about 0.17 s of the 0.28 s, and holds there
  // while the scale is still settling.
  show.alphaCurve = Curve::Piecewise({{0, 0}, {0.6f, 1}, {1, 1}});
  show.scaleFrom = {0.7f, 0.7f, 1};
  // This easing overshoots, so the panel grows slightly past its final size before coming back to
  // it.
  show.scaleXCurve = show.scaleYCurve = Curve::EaseOutBack(1.4f);
}
}  // namespace

// Applies the settings to a temporary animation that is never played, and asks for its scale at
// the progress one frame reaches within the 0.28 s.
engine::Vec2 UsualFirstShownScale() {
  UIAnimation_ShowPopup show;
  UsualShow(show);
  return show.ScaleAt(engine::ProgressAfterFrames(1, show.duration));
}

// Overwrites the settings of both animations, so a popup that wants its own values has to set them
// after this call. Hiding is shorter than showing, 0.18 s against 0.28 s, and shrinks the panel to
// 0.85 while it fades.
void UsualAnimations(UI_PopupBehaviour& popup) {
  UsualShow(popup.animation_ShowPopup);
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
