/*
 * Slides a ring of eggs by one running offset, `delta`, counted in slots. Dragging adds to it, and
 * once the finger lifts Update eases it to a whole number while the release announces the egg that
 * will end up in the centre. The offset itself is not wrapped, so placing and selecting each wrap
 * it by the egg count.
 */
#include "screens/hatch/SlideEgg.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Visuals.h"
#include "engine/World.h"

void SlideEgg::Start() { centerIndex = static_cast<int>(eggs.size()) / 2; }

void SlideEgg::Update() {
  if (!isSliding) {
    // std::nearbyint rounds halves to the even neighbour.
    delta = engine::MoveTowards(delta, std::nearbyint(delta), correctSpeed * static_cast<float>(engine::World::deltaTime()));
  }
  UpdateEggPosition();
}

void SlideEgg::UpdateEggPosition() {
  const engine::GameObject* pivot = centerPivot.get();
  if (!pivot) return;
  const engine::Vec3 centre = pivot->transform().localPosition();
  const float count = static_cast<float>(eggs.size());
  for (size_t i = 0; i < eggs.size(); ++i) {
    engine::Image* egg = eggs[i].get();
    if (!egg) continue;
    // fmod keeps the dividend's sign, so eggs to the left of the centre come out negative.
    float x = std::fmod(delta + static_cast<float>(i) + static_cast<float>(centerIndex), count) - static_cast<float>(centerIndex);
    if (x < -static_cast<float>(centerIndex)) x += count;
    // With the defaults, an egg one slot out stands at 380 + 12 = 392 with scale 0.8, and one two
    // slots out at 760 + 96 = 856 with scale 0.6.
    egg->transform().SetLocalPosition({x * spacing + x * x * x * centerSpacing, centre.y, centre.z});
    const float scale = 1 - std::abs(x) * centerZoom;
    egg->transform().SetLocalScale({scale, scale, scale});
  }
}

void SlideEgg::OnBeginDrag(const engine::PointerEventData&) { isSliding = true; }

void SlideEgg::OnDrag(const engine::PointerEventData& data) { delta += data.delta.x * mouseSensitive; }

void SlideEgg::OnEndDrag(const engine::PointerEventData&) {
  isSliding = false;
  const int count = static_cast<int>(eggs.size());
  if (count == 0) return;
  // Egg i is centred when delta is -i, hence the minus sign: -1.2 rounds to egg 1. Rounding as
  // Update does makes the announced egg the one that settles, even at an exact half.
  const int nearest = static_cast<int>(std::nearbyint(-delta));
  OnSelect(((nearest % count) + count) % count);
}

void SlideEgg::OnSelect(int index) { onEggSelect.Invoke(std::to_string(index)); }

