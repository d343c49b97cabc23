#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One stretch of a rich text with a single style, or one inline picture.
struct RichSpan {
  std::string text;  // UTF-8; empty for a picture
  Color color;
  float size = 40;   // canvas units
  bool bold = false;
  int sprite = -1;   // index into the label's picture set, or -1 for text

  bool operator==(const RichSpan&) const = default;
};

// Reads the tags the game's texts use: <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> … </color>,
// <size=N> or <size=N%> … </size>, <b> … </b> and <sprite=N>. Tags nest; a closing tag restores the
// style before its opening tag. Anything that is not a well-formed known tag stays as literal text.
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool baseBold);

// "#FF0000", "#f00", "#0000" (fully transparent black), "#FF000080", or a colour name; false when the
// text is none of those.
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine
