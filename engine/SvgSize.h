#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// An SVG's document size read from its opening <svg> tag alone — its width and height (plain or in
// px, pt, pc, in, cm or mm at 96 per inch), else its viewBox's — without parsing or rasterising the
// drawing, as the rasteriser would size it unscaled (whole pixels, rounded up). None when the tag
// gives no such size (a relative width, no size at all); the caller then asks the rasteriser.
std::optional<Vec2> SvgSizeFromHeader(std::string_view text);
std::optional<Vec2> ReadSvgSize(const std::filesystem::path& file);

}  // namespace engine
