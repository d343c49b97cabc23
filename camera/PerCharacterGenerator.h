#pragma once
#include "engine/Component.h"

class PerCharacterRect;
class RoomManager;

// The framed-shot tab (tab 0): every Nubling of the room gets a frame around it each time the tab
// is shown, and the frames scroll with the room.
class PerCharacterGenerator : public engine::Component {
 public:
  engine::Ref<RoomManager> roomManager;
  engine::Ref<engine::GameObject> backgroundContentPanel;  // the room's scrolling strip
  engine::Ref<engine::GameObject> cameraContentPanel;      // holds the frames; laid out like the strip
  engine::Ref<PerCharacterRect> templateButton;            // hidden

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};
