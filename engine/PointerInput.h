#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {

class World;

// The object a tap on `hit` clicks: the nearest one, from `hit` up through its parents, with an
// enabled component handling clicks; null when none does.
GameObject* ClickTargetOf(GameObject* hit);

// Turns raw pointer presses, moves and releases (mouse or touch, already in canvas units) into the
// widget events: down, up, click, drag begin, drag and drag end. Each press is hit-tested once, on
// the rectangles that are drawn; the targets found then keep the pointer until it is released.
class PointerInput {
 public:
  explicit PointerInput(World& world);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // The input of the running game, if one exists (scripts and the platform layer feed it).
  static PointerInput* Current() { return current_; }

  void PointerDown(int pointerId, Vec2 canvas);
  void PointerMove(int pointerId, Vec2 canvas);
  void PointerUp(int pointerId, Vec2 canvas);
  // Releases every held pointer without clicks (the window lost focus mid-press).
  void CancelAll();

  // How far a pointer travels (canvas units) before a press becomes a drag.
  float dragThreshold = 20;

  bool isPressed(int pointerId) const { return pointers_.count(pointerId) != 0; }

 private:
  struct Pointer {
    PointerEventData data;
    Ref<GameObject> press;  // took the down event (and will get up and click)
    Ref<GameObject> click;  // handles click for the press
    Ref<GameObject> drag;   // handles dragging for the press
    bool eligibleForClick = true;
  };
  static Ref<GameObject> RefTo(GameObject* object);
  void Release(int pointerId, Vec2 canvas, bool allowClick);

  World& world_;
  std::map<int, Pointer> pointers_;
  PointerInput* previous_ = nullptr;
  static inline PointerInput* current_ = nullptr;
};

}  // namespace engine
