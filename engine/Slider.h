#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {

// A horizontal value slider: pressing or dragging along its rectangle sets the value; the fill and
// handle rectangles follow it through their anchors.
class Slider : public ClonableComponent<Slider>, public PointerDownHandler, public DragHandler {
 public:
  bool interactable = true;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<GameObject> fillRect;    // stretched from the left edge to the value
  Ref<GameObject> handleRect;  // centred on the value
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the track.
  float normalizedValue() const;
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  float Clean(float v) const;
  void SetFromPointer(Vec2 canvas);
  void ShowValue();
  float value_ = 0;
};

}  // namespace engine
