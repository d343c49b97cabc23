#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"

// A 4:3 frame around one Nubling: the smallest that holds its box. Dragged, it grows or shrinks
// with the pointer's distance from its centre; tapped, it takes the framed picture.
class PerCharacterRect : public engine::ClonableComponent<PerCharacterRect>,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::DragHandler {
 public:
  engine::Ref<engine::GameObject> targetRect;  // the frame, pivot at its centre
  engine::Ref<engine::GameObject> parentTransform;
  engine::Ref<engine::GameObject> leftTopTransform;  // the corner handle
  float startDistToButtonX = 0, startDistToButtonY = 0;
  engine::Vec2 rect{};  // the frame's size at rest
  int64_t pointerDownId = -1;
  int64_t skipId = -2;

  // The reference distances are taken once the frame has settled.
  static constexpr double kSettleSeconds = 1.0;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;

  // The 4:3 size that holds a box of that size.
  static engine::Vec2 FrameSize(engine::Vec2 box);

 protected:
  void Start() override;

 private:
  engine::Routine Settle();
};
