#pragma once
#include "engine/PixelImage.h"

// The picture helpers of the camera: a resized copy in one of three filters and a quarter turn.
// Pictures count their pixels row by row from the bottom-left corner.
namespace Utility {

enum class ImageFilterMode { Nearest = 0, Biliner = 1, Average = 2 };

// An xWidth × xHeight copy: result pixel (i, j) samples the source at (i / xWidth × W, j / xHeight × H).
engine::PixelImage ResizeTexture(const engine::PixelImage& pSource, int xWidth, int xHeight,
                                 ImageFilterMode pFilterMode);
// The W × H picture turned a quarter turn into an H × W one, clockwise or counter-clockwise.
engine::PixelImage RotateTexture(const engine::PixelImage& texture, bool clockwise);

}  // namespace Utility
