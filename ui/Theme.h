#pragma once
#include "engine/Math.h"
#include "engine/Visuals.h"

// The game's look, stated once: the palette, the text styles, the button sizes and tones, the panel
// frame, the dim, the popup sizes and the spacing. Builders name these; they never write a font
// size or a colour of their own, so one change of look is one edit here.
namespace Theme {

// ---- palette: the base colours, each with the darker shade its outlines use ----
inline constexpr engine::Color kCream{1, 0xF4 / 255.0f, 0xE0 / 255.0f, 1};
inline constexpr engine::Color kCreamShade{0xD9 / 255.0f, 0xB9 / 255.0f, 0x8C / 255.0f, 1};
inline constexpr engine::Color kCocoa{0x8A / 255.0f, 0x5A / 255.0f, 0x44 / 255.0f, 1};
inline constexpr engine::Color kCocoaShade{0x5C / 255.0f, 0x3A / 255.0f, 0x2C / 255.0f, 1};
inline constexpr engine::Color kPeach{1, 0xB3 / 255.0f, 0x8A / 255.0f, 1};
inline constexpr engine::Color kMint{0x8F / 255.0f, 0xE3 / 255.0f, 0xC0 / 255.0f, 1};
inline constexpr engine::Color kSky{0x8C / 255.0f, 0xCB / 255.0f, 1, 1};
inline constexpr engine::Color kLemon{1, 0xE2 / 255.0f, 0x7A / 255.0f, 1};
inline constexpr engine::Color kStrawberry{1, 0x7A / 255.0f, 0x8A / 255.0f, 1};
inline constexpr engine::Color kStrawberryShade{0xC9 / 255.0f, 0x4A / 255.0f, 0x5C / 255.0f, 1};
inline constexpr engine::Color kLavender{0xC3 / 255.0f, 0xA6 / 255.0f, 1, 1};
inline constexpr engine::Color kPlum{0x4A / 255.0f, 0x33 / 255.0f, 0x58 / 255.0f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kClear{0, 0, 0, 0};

// ---- text ----
// NanumSquareRound: Bold for titles and numbers, Regular for body; nothing under 40 px.
struct TextStyle {
  float size;
  bool bold;
  engine::Color color;
  // The height of a line box of this style: the face's ascent and descent with a little air.
  constexpr float lineHeight() const { return size * 1.5f; }
};
namespace Text {
inline constexpr TextStyle Title{88, true, kCocoa};          // a screen's or a big popup's name
inline constexpr TextStyle Heading{64, true, kCocoa};        // a popup's name, a section's name
inline constexpr TextStyle Body{56, false, kCocoa};          // messages and explanations
inline constexpr TextStyle Caption{44, true, kCocoa};        // small labels beside controls, tab captions
inline constexpr TextStyle Number{68, true, kCocoa};         // counts on counters and panels
inline constexpr TextStyle Display{150, true, kStrawberry};  // one celebratory word or a big count
inline constexpr TextStyle Countdown{180, true, kCream};     // the number on the countdown disc
inline constexpr TextStyle Loading{110, true, kLemon};       // the bouncing letters over the plum cover
inline constexpr TextStyle Field{52, false, kCocoa};         // what a player types
inline constexpr TextStyle Hint{48, false, kCocoaShade};     // a text field's placeholder
}  // namespace Text

// ---- buttons ----
// The rounded button pictures, one per accent colour, and the grey one of a control that cannot act.
enum class Tone { Mint, Peach, Sky, Lemon, Strawberry, Lavender };
const char* ButtonPicture(Tone tone);
inline constexpr const char* kDisabledButtonPicture = "UI/Button/Disabled";
// The button pictures' round ends keep their width; the middle stretches.
inline constexpr engine::SliceBorders kButtonSlice{64, 0, 64, 0};

// At least 120 px tall: big friendly targets on a phone.
enum class ButtonSize {
  Hero,     // the one action a screen is for (hatch)
  Wide,     // a long label (buy milk, watch an advert for milk)
  Regular,  // OK, Cancel and the ways out of a popup
  Compact,  // a small action beside other controls (the item advert under the board)
};
struct ButtonLook {
  engine::Vec2 size;
  TextStyle label;
};
const ButtonLook& Look(ButtonSize size);

// ---- frames ----
inline constexpr const char* kPanelPicture = "UI/Panel";
// The panel picture's corners: the 40 px rounding, its 6 px outline and inset, the 8 px shadow.
inline constexpr engine::SliceBorders kPanelSlice{60, 60, 60, 60};
inline constexpr float kRounding = 40;
// The one dim behind every popup: the room shows through, but clearly behind.
inline constexpr engine::Color kDim{0, 0, 0, 0.55f};
// The square check box of a toggle and its tick.
inline constexpr const char* kCheckBoxPicture = "UI/Toggle/Box";
inline constexpr const char* kCheckMarkPicture = "UI/Toggle/Check";
inline constexpr const char* kCloseButtonPicture = "UI/Button/Close";
inline constexpr float kCloseButtonSize = 130;
inline constexpr float kCheckBoxSize = 150;
inline constexpr float kIconSize = 120;  // an icon on a counter or beside a caption
inline constexpr float kIconButtonSize = 160;  // the icon of a control named beneath it
inline constexpr float kCounterHeight = 150;
// A control that cannot act reads as greyed at a glance: its colours fade towards grey.
inline constexpr engine::Color kDisabledTint{0.72f, 0.70f, 0.70f, 0.85f};

enum class PopupSize {
  Notice,  // a message and one or two buttons
  Result,  // a stage's end: a picture, a message and a row of ways on
  Stage,   // a tall stage popup with a sequence (victory, pre-defeat)
  Screen,  // a whole screen over the room (hatching)
};
engine::Vec2 Size(PopupSize size);

// ---- spacing ----
inline constexpr float kGapSmall = 16;      // between an icon and its number, entries of a list
inline constexpr float kGap = 40;           // between controls of a row or a column
inline constexpr float kGapLarge = 80;      // between the blocks of a screen
inline constexpr float kPanelPadding = 60;  // inside a panel's rounded frame
// The height of a screen's or popup's title band.
inline constexpr float kTitleBand = 200;

}  // namespace Theme
