#pragma once
#include <functional>

#include "engine/PixelImage.h"

namespace engine {

class World;

// Pictures of the world as drawn, taken once a frame is complete: a request made during a frame
// (while the interface it leaves out is hidden) is drawn after everything that frame changed,
// whether or not a window shows the frame, in software into a target of the asked size with the
// canvas fitted to it. The callback then gets the picture, 8 bits a channel, row 0 at the bottom.
class FrameCapture {
 public:
  using Callback = std::function<void(PixelImage)>;
  static void Request(World& world, int width, int height, Callback callback);
  // Draws the world's requests; the world's frame calls it after its drawing.
  static void DrawRequested(World& world);
  static bool HasRequests(const World& world);
  // A world going away takes its requests with it.
  static void Drop(const World& world);
  // Lets go of the requests and of the capture's drawing (its pictures).
  static void Forget();
};

}  // namespace engine
