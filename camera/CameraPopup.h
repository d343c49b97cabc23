#pragma once
#include "ui/UI_PopupBehaviour.h"

class RoomManager;

// The room's camera: four ways to take a picture, one per tab (framed Nubling, room shot, panorama,
// live camera with stickers). While it is open the room's bubbles are hidden, so they stay out of
// the pictures and out of the way of the frames.
class CameraPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<RoomManager> roomManager;

  void OpenPopup() override;
  void ClosePopup() override;
};
