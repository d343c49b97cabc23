/*
 * Picks the offered size whose pixel count is closest to the request, with the aspect ratio only
 * breaking exact ties.
 */
#include "engine/CameraService.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

CameraService::Size CameraService::NearestSize(const std::vector<Size>& offered, int width, int height) {
  Size best;
  double bestArea = std::numeric_limits<double>::max(), bestShape = bestArea;
  const double wantedShape = height > 0 ? static_cast<double>(width) / height : 1;
  for (const Size& size : offered) {
    if (size.width <= 0 || size.height <= 0) continue;
    const double area = std::fabs(static_cast<double>(size.width) * size.height - static_cast<double>(width) * height);
    const double shape = std::fabs(static_cast<double>(size.width) / size.height - wantedShape);
    // Asked for 400 × 300, both 300 × 400 and 400 × 300 differ by 0 in area; the shapes differ by
    // 0.58 and 0, so the second wins.
    if (area < bestArea || (area == bestArea && shape < bestShape)) best = size, bestArea = area, bestShape = shape;
  }
  return best;
}

}  // namespace engine
