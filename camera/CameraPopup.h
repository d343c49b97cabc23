#pragma once
#include <vector>

#include "ui/UI_PopupBehaviour.h"

class RoomManager;

// The room's camera: four ways to take a picture, one per tab (framed Nubling, room shot, panorama,
// live camera with stickers). While it is open the room's bubbles are hidden, so they stay out of
// the pictures and out of the way of the frames, and so are the scene's own controls, whose place the
// camera's take.
class CameraPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<RoomManager> roomManager;
  std::vector<engine::Ref<engine::GameObject>> sceneInterface;

  void OpenPopup() override;
  void ClosePopup() override;
};
