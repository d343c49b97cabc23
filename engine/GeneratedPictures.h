#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PixelImage.h"

namespace engine {

// Pictures painted at run time, shown by images under a picture path like any resource. Publishing
// again under the same path replaces the picture everywhere it is drawn.
class GeneratedPictures {
 public:
  struct Entry {
    std::shared_ptr<const PixelImage> image;
    uint64_t version = 0;  // grows with every publication, so drawn copies know they are stale
  };

  static void Publish(const std::string& path, PixelImage image);
  // None when nothing was published under the path.
  static const Entry* Find(std::string_view path);
  static void Remove(std::string_view path);
};

}  // namespace engine
