/*
 * Each override runs the base popup's step first, then switches the room's interaction button and
 * the scene's controls; without a room only the controls change.
 */
#include "camera/CameraPopup.h"

#include "camera/CameraUtility.h"
#include "screens/room/RoomManager.h"

void CameraPopup::OpenPopup() {
  UI_PopupBehaviour::OpenPopup();
  if (RoomManager* room = roomManager.get()) room->HideInteractionButton();
  CameraUtility::SetInterfaceShown(sceneInterface, false);
}

void CameraPopup::ClosePopup() {
  UI_PopupBehaviour::ClosePopup();
  if (RoomManager* room = roomManager.get()) room->ShowInteractionButton();
  CameraUtility::SetInterfaceShown(sceneInterface, true);
}
