/*
 * Looks up the picture, measures and popup size that belong to each named style. The switches have
 * no default case, and the line after each one answers for a value outside its enum.
 */
#include "ui/Theme.h"

namespace Theme {

const char* ButtonPicture(Tone tone) {
  switch (tone) {
    case Tone::Mint:
      return "UI/Button/Mint";
    case Tone::Peach:
      return "UI/Button/Peach";
    case Tone::Sky:
      return "UI/Button/Sky";
    case Tone::Lemon:
      return "UI/Button/Lemon";
    case Tone::Strawberry:
      return "UI/Button/Strawberry";
    case Tone::Lavender:
      return "UI/Button/Lavender";
  }
  return "UI/Button/Mint";
}

// The looks are built on the first call and live until the program ends, so callers may keep the
// reference.
const ButtonLook& Look(ButtonSize size) {
  // Labels sized so the longest label of each kind fits on one line.
  static const ButtonLook kHero{{720, 200}, {80, true, kCocoa}};
  static const ButtonLook kWide{{560, 150}, {46, true, kCocoa}};
  static const ButtonLook kRegular{{420, 140}, {56, true, kCocoa}};
  static const ButtonLook kCompact{{240, 150}, {40, true, kCocoa}};
  switch (size) {
    case ButtonSize::Hero:
      return kHero;
    case ButtonSize::Wide:
      return kWide;
    case ButtonSize::Regular:
      return kRegular;
    case ButtonSize::Compact:
      return kCompact;
  }
  return kRegular;
}

engine::Vec2 Size(PopupSize size) {
  switch (size) {
    case PopupSize::Notice:
      return {1100, 660};
    case PopupSize::Result:
      return {1300, 900};
    case PopupSize::Stage:
      // Three Regular buttons need 3 × 420 = 1260, just what a 1380 panel keeps inside its 60 px
      // padding on both sides.
      return {1380, 1700};  // three Regular buttons side by side
    case PopupSize::Screen:
      return {1340, 1900};
  }
  return {1100, 660};
}

}  // namespace Theme
