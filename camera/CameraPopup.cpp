#include "camera/CameraPopup.h"

#include "screens/room/RoomManager.h"

void CameraPopup::OpenPopup() {
  UI_PopupBehaviour::OpenPopup();
  if (RoomManager* room = roomManager.get()) room->HideInteractionButton();
}

void CameraPopup::ClosePopup() {
  UI_PopupBehaviour::ClosePopup();
  if (RoomManager* room = roomManager.get()) room->ShowInteractionButton();
}
