#include "puzzle/objects/BoardBackdropAhead.h"

#include <chrono>
#include <future>

namespace {
struct Started {
  BoardBackdropLayout layout;
  std::future<BoardBackdropPictures> pictures;
};
std::optional<Started> started;
}  // namespace

void BoardBackdropAhead::Start(BoardBackdropLayout layout) {
  if (started && started->layout == layout) return;
  // The thread paints its own copy of the layout, so the caller's may go.
  auto pictures = std::async(std::launch::async, [layout] { return PaintBoardBackdrop(layout); });
  started = Started{std::move(layout), std::move(pictures)};
}

bool BoardBackdropAhead::Painting() {
  return started && started->pictures.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::optional<BoardBackdropPictures> BoardBackdropAhead::Take(const BoardBackdropLayout& layout) {
  if (!started) return std::nullopt;
  Started taken = std::move(*started);
  started.reset();
  if (!(taken.layout == layout)) return std::nullopt;  // the future's end waits for its thread
  return taken.pictures.get();
}
