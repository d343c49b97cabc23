#pragma once
#include <cstdint>
#include <optional>

#include "engine/GeneratedPictures.h"
#include "engine/Math.h"
#include "puzzle/objects/BoardBackdrop.h"

// The coming stage's backdrop, painted on a thread of its own while the loading screen is up, from
// the stage file's layout alone (the thread touches no game object). The stage's first frame takes
// it instead of painting it; a stage laid out otherwise than foreseen paints its own.
class BoardBackdropAhead {
 public:
  // How the stage's first frame draws the frame picture: the thread also averages it down to that
  // size and converts it to the frame's format, which that frame would otherwise do.
  struct Drawn {
    engine::Vec2 pixelSize;
    uint32_t pixelFormat = 0;
    bool operator==(const Drawn&) const = default;
  };
  struct Painted {
    BoardBackdropPictures pictures;
    std::optional<engine::GeneratedPictures::DrawnCopy> drawnFrame;
  };

  static void Start(BoardBackdropLayout layout, std::optional<Drawn> drawn = std::nullopt);
  // Whether a backdrop started is still being painted.
  static bool Painting();
  // The backdrop painted for exactly this layout, waited for if still under way; none when another
  // or none was started. What was started is let go either way.
  static std::optional<Painted> Take(const BoardBackdropLayout& layout);
};
