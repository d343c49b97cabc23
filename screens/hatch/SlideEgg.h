#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {
class Image;
}

// A continuous egg carousel: the eggs follow the finger and settle on the nearest slot when let
// go; the centred egg's index is announced as text. Eggs further from the centre are smaller and
// spread a little wider.
class SlideEgg : public engine::Component, public engine::BeginDragHandler,
                 public engine::DragHandler, public engine::EndDragHandler {
 public:
  engine::Ref<engine::GameObject> centerPivot;  // every egg takes its height and depth
  std::vector<engine::Ref<engine::Image>> eggs;
  float spacing = 380;         // canvas units per slot
  float centerSpacing = 12;    // canvas units per slot³: the far eggs fan out
  float centerZoom = 0.20f;    // scale lost per slot from the centre
  float mouseSensitive = 1.0f / 380;  // slots per canvas unit of drag
  float correctSpeed = 4;      // slots per second while settling
  engine::Event<const std::string&> onEggSelect;

  bool isSliding = false;
  int centerIndex = 0;
  float delta = 0;  // the offset in slots

  void OnSelect(int index);
  void UpdateEggPosition();

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;
};
