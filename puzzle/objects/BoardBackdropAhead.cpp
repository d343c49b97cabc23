/*
 * Keeps a single backdrop paint job going ahead of need. Start fills the slot with the job's
 * inputs and a future, Painting polls that future, and Take empties the slot and yields the result
 * only for an equal layout. The worker never touches the slot: it works on captured copies and
 * answers through the future.
 */
#include "puzzle/objects/BoardBackdropAhead.h"

#include <chrono>
#include <future>

#include "engine/PictureCache.h"

namespace {
struct Started {
  BoardBackdropLayout layout;
  std::optional<BoardBackdropAhead::Drawn> drawn;
  std::future<BoardBackdropAhead::Painted> painted;
};
std::optional<Started> started;

BoardBackdropAhead::Painted Paint(const BoardBackdropLayout& layout,
                                  const std::optional<BoardBackdropAhead::Drawn>& drawn) {
  BoardBackdropAhead::Painted painted{PaintBoardBackdrop(layout), std::nullopt};
  // A format of 0 asks for no converted copy; `drawnFrame` also stays empty when the cache yields
  // none.
  if (drawn && drawn->pixelFormat != 0)
    if (std::optional<engine::SurfaceRuns> copy =
            engine::PictureCache::DrawnCopy(painted.pictures.frame, drawn->pixelSize, drawn->pixelFormat))
      painted.drawnFrame = engine::GeneratedPictures::DrawnCopy{std::move(*copy), drawn->pixelFormat};
  return painted;
}
}  // namespace

void BoardBackdropAhead::Start(BoardBackdropLayout layout, std::optional<Drawn> drawn) {
  if (started && started->layout == layout && started->drawn == drawn) return;
  // The thread paints its own copy of the layout, so the caller's may go.
  auto painted = std::async(std::launch::async, [layout, drawn] { return Paint(layout, drawn); });
  // Replacing an unfinished job blocks here until its thread ends, because a std::async future
  // waits when its state is released.
  started = Started{std::move(layout), drawn, std::move(painted)};
}

bool BoardBackdropAhead::Painting() {
  return started && started->painted.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<BoardBackdropAhead::Painted> BoardBackdropAhead::Take(const BoardBackdropLayout& layout) {
  if (!started) return std::nullopt;
  Started taken = std::move(*started);
  started.reset();
  if (!(taken.layout == layout)) return std::nullopt;  // the future's end waits for its thread
  return taken.painted.get();
}
