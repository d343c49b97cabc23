#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {

// A pressable control: a click on it raises onClick while it and the groups above it are
// interactable. isPressed lets the drawing show the press.
class Button : public ClonableComponent<Button>, public PointerDownHandler, public PointerUpHandler,
               public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
