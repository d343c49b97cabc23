#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

// A sticker on the live picture that follows a drag and never leaves its area: its centre stays
// half its (scaled) size in from every edge. It is anchored at the area's centre.
class ARCamera_Sticker : public engine::Component, public engine::DragHandler {
 public:
  engine::Ref<engine::GameObject> sticker;          // the sticker's rectangle
  engine::Ref<engine::GameObject> parentTransform;  // the area it stays in

  void OnDrag(const engine::PointerEventData& e) override;
};

// The handle on a sticker's top-right corner, on the diagonal: dragged, it turns the sticker to face
// the pointer and scales it by the pointer's distance from the centre.
class ARCamera_StickerRotateScaleButton : public engine::Component, public engine::DragHandler {
 public:
  engine::Ref<engine::GameObject> sticker;
  engine::Ref<engine::GameObject> rotationScaleButton;  // the handle
  // From the sticker's centre to the handle, in the sticker's own units (its scale taken out), so
  // that a handle shown again after a capture goes on from the sticker's size instead of resetting it.
  float startDistToButton = 0;

  // The rest position on the diagonal is what the 135° of the turn assumes.
  static constexpr float kRestAngleDegrees = 135;

  void OnDrag(const engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;
};
