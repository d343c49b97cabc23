#pragma once
#include <optional>

#include "puzzle/objects/BoardBackdrop.h"

// The coming stage's backdrop, painted on a thread of its own while the loading screen is up, from
// the stage file's layout alone (the thread touches no game object). The stage's first frame takes
// it instead of painting it; a stage laid out otherwise than foreseen paints its own.
class BoardBackdropAhead {
 public:
  static void Start(BoardBackdropLayout layout);
  // Whether a backdrop started is still being painted.
  static bool Painting();
  // The backdrop painted for exactly this layout, waited for if still under way; none when another
  // or none was started. What was started is let go either way.
  static std::optional<BoardBackdropPictures> Take(const BoardBackdropLayout& layout);
};
