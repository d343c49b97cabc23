#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/PixelImage.h"

struct SDL_Surface;

namespace engine {

// A picture as the bytes of a PNG file and back, in memory (a gallery takes the bytes, not a file).
// Row 0 of the picture is its bottom row, the file's last.
std::optional<std::string> EncodePng(const PixelImage& image);
std::optional<PixelImage> DecodePng(std::string_view bytes);
// The pixels of a 32-bit RGBA surface (rows from the top) as a picture (rows from the bottom).
PixelImage FromRgbaSurface(const SDL_Surface& rgba);

}  // namespace engine
