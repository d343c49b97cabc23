/*
 * Compares the screen's shape with the reference canvas.
 */
#include "data/Utility.h"

#include "engine/Screen.h"

namespace Utility {

float ReturnHeightRate() {
  const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  constexpr float baseRatio = baseH / baseW;
  // A 1440 by 2880 screen gives 2 / 1.778, about 1.125.
  return ratio > baseRatio ? ratio / baseRatio : 1.0f;
}

}  // namespace Utility
