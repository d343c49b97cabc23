#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// What a pointer (mouse or finger) is doing, in canvas units (bottom-left origin, y up).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{};       // where the pointer is now
  Vec2 pressPosition{};  // where it went down
  Vec2 delta{};          // movement since the previous event
  bool dragging = false;
  GameObject* pressed = nullptr;  // the object that took the press, if any
};

// A component receives pointer events by deriving from the interfaces it cares about. The object
// hit is the topmost drawn rectangle under the pointer; each event goes to the nearest object, from
// the hit one up through its parents, that has a component handling it.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData&) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData&) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData&) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData&) = 0;
};

}  // namespace engine
