#include "screens/coupon/CouponLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/TextInput.h"
#include "engine/Visuals.h"
#include "screens/coupon/Coupon.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {
const float kInsideWidth = Theme::Size(Theme::PopupSize::Stage).x - 2 * Theme::kPanelPadding;
const Vec2 kField{kInsideWidth, Theme::Text::Field.lineHeight() + 60};  // one typed line in the panel frame
constexpr size_t kCodeLimit = 40;  // longer than any code the table lists, short of a pasted paragraph
}  // namespace

Coupon& BuildCouponScreen(GameObject& canvas) {
  auto& coupon = UiBuild::MakePopup<Coupon>(
      canvas, "CouponPop", {.size = Theme::PopupSize::Stage, .title = Layout::couponTitle, .closeButton = true});
  GameObject& panel = UiBuild::PanelOf(coupon);

  GameObject& field = UiBuild::Box(panel, "CouponInput", kField);
  UiBuild::AddPanel(field);
  auto& typed = UiBuild::Text(field, "Text", Theme::Text::Field, kField);
  typed.richText = false;  // what a player types is shown as typed
  auto& placeholder = UiBuild::Text(field, "Placeholder", Theme::Text::Hint, Layout::couponPlaceholder, kField);
  auto& input = field.AddComponent<engine::TextInput>();
  input.textComponent = &typed;
  input.placeholder = &placeholder.gameObject();
  input.characterLimit = kCodeLimit;
  coupon.couponInput = &input;

  // Two lines each: the guide and the longest result wrap at this width.
  UiBuild::Text(panel, "Guide", Theme::Text::Caption, Layout::couponGuide,
                {kInsideWidth, 2 * Theme::Text::Caption.lineHeight()});
  coupon.resultLabel =
      &UiBuild::Text(panel, "Result", Theme::Text::Body, {kInsideWidth, 2 * Theme::Text::Body.lineHeight()});

  GameObject& buttons = UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Regular).size.y);
  UiBuild::Button(buttons, "Confirm", {Theme::Tone::Mint, Theme::ButtonSize::Wide}, Layout::couponSubmit,
                  [&coupon] { coupon.SubmitCoupon(); });
  return coupon;
}
