/*
 * Places the current room's resident in a random pose, using the room's id to find both its poses
 * and its animation set.
 */
#include "screens/room/Room_Character.h"

#include "data/ContentNames.h"
#include "data/Global.h"
#include "data/Room.h"
#include "screens/room/RoomFigure.h"

void Room_Character::UpdateCharacter() {
  const DB::Room* room = Global::currentRoom;
  // Without a room the null goes on to PlaceInRandomPose, which hides the figure, so that case
  // needs no branch here.
  const DB::Room::Poses* poses = room ? room->character.Find(room->id) : nullptr;
  RoomFigure::PlaceInRandomPose(gameObject(), animator.get(), poses,
                                room ? ContentNames::CharacterAnimationSet(room->id) : std::string());
}
