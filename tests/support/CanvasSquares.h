#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Visuals.h"

namespace testsupport {

// Makes `canvas` the game's 1440 × 2560 canvas, its origin at the bottom-left, as drawing tests lay
// their pictures out on.
inline void MakeCanvas(engine::GameObject& canvas) {
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});
}

// A plain square of `colour`, centred at `centre` from its parent's bottom-left corner.
inline engine::GameObject& AddSquare(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                     engine::Vec2 size, engine::Color colour) {
  engine::GameObject& o = parent.CreateChild(name);
  o.transform().MakeRect();
  o.transform().SetAnchors({0, 0}, {0, 0});
  o.transform().SetSizeDelta(size);
  o.transform().SetAnchoredPosition(centre);
  o.AddComponent<engine::Image>().color = colour;
  return o;
}

}  // namespace testsupport
