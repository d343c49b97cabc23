/*
 * Shows the babysitter in a random pose of the current room while care time remains, and hides it
 * otherwise.
 */
#include "screens/room/Room_Babysitter.h"

#include "data/ContentNames.h"
#include "data/Global.h"
#include "data/Room.h"
#include "engine/GameObject.h"
#include "player/Care.h"
#include "screens/room/RoomFigure.h"

void Room_Babysitter::UpdateBabysitter() {
  const DB::Room* room = Global::currentRoom;
  const auto& careCharacter = Inventory::careCharacterID();
  // All three are needed: the room gives the poses, and the id is dereferenced below, so it must
  // be present.
  if (!room || Inventory::careRemainTime() <= 0 || !careCharacter) {
    gameObject().SetActive(false);
    return;
  }
  // The id picks both the pose table and the animation set; if either is missing, the call hides
  // the figure.
  RoomFigure::PlaceInRandomPose(gameObject(), animator.get(), room->babysitter.Find(*careCharacter),
                                std::string(ContentNames::babysitterAnimationPrefix) + *careCharacter);
}
