#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PixelImage.h"
#include "engine/SurfaceRuns.h"

namespace engine {

// Pictures painted at run time, shown by images under a picture path like any resource. Publishing
// again under the same path replaces the picture everywhere it is drawn.
class GeneratedPictures {
 public:
  struct Entry {
    std::shared_ptr<const PixelImage> image;
    uint64_t version = 0;  // grows with every publication, so drawn copies know they are stale
  };

  // A copy of the picture made ready to draw, on a worker: averaged down to the pixel size it is
  // drawn at and in the software frame's format (see PictureCache::DrawnCopy).
  struct DrawnCopy {
    SurfaceRuns pixels;
    uint32_t format = 0;
  };

  static void Publish(const std::string& path, PixelImage image, std::optional<DrawnCopy> drawn = std::nullopt);
  // None when nothing was published under the path.
  static const Entry* Find(std::string_view path);
  static void Remove(std::string_view path);
  // The drawn copy published with the picture, when it is of this size and format; it is handed
  // over once.
  static std::optional<SurfaceRuns> TakeDrawnCopy(std::string_view path, int width, int height, uint32_t format);
};

}  // namespace engine
