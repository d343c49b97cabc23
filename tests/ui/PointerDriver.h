#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/World.h"
#include "ui/UiBuild.h"

namespace uitest {

// Presses, drags and taps at objects named by their path, the way a player's finger would reach
// them: through hit testing on what is drawn, so a popup's backdrop or a hidden group counts.
class PointerDriver {
 public:
  explicit PointerDriver(engine::World& world) : world_(world), input_(world) {}

  engine::Vec2 CentreOf(const std::string& path) const {
    engine::GameObject* o = world_.Find(path);
    EXPECT_NE(o, nullptr) << "no object " << path;
    if (!o) return {};
    engine::Vec2 c[4];
    engine::WorldCorners(*o, c);
    return (c[0] + c[2]) * 0.5f;
  }
  // Down and up on the object's centre within one frame, then the frame runs.
  void Tap(const std::string& path) { TapAt(CentreOf(path)); }
  void TapAt(engine::Vec2 at) {
    input_.PointerDown(0, at);
    input_.PointerUp(0, at);
    world_.Step();
  }
  // Presses on the object and moves by `by` over `frames` frames, then releases.
  void Drag(const std::string& path, engine::Vec2 by, int frames) {
    engine::Vec2 from = CentreOf(path);
    input_.PointerDown(0, from);
    for (int i = 1; i <= frames; ++i) {
      input_.PointerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
      world_.Step();
    }
    input_.PointerUp(0, from + by);
    world_.Step();
  }
  engine::PointerInput& input() { return input_; }

 private:
  engine::World& world_;
  engine::PointerInput input_;
};

// The reference canvas, 1440 × 2560 with its origin at the bottom-left, as every scene has one.
inline engine::GameObject& MakeCanvas(engine::World& world) {
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});
  return canvas;
}

// A kit button put where a test wants it: centred at `offset` from `anchor` of its parent.
inline engine::Button& PlacedButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                    engine::Vec2 offset, std::function<void()> onClick = {}) {
  engine::Button& button = UiBuild::Button(parent, name, {}, ContentNames::Layout::buttonOK, std::move(onClick));
  engine::Transform& t = button.transform();
  t.SetAnchors(anchor, anchor);
  t.SetAnchoredPosition(offset);
  return button;
}

// Seconds of game time, as whole frames.
inline void StepSeconds(engine::World& world, double seconds) {
  world.StepFrames(engine::SecondsToFrames(seconds));
}

}  // namespace uitest
