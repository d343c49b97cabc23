#pragma once
#include <string>

#include "data/Room.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The room's resident character and the babysitter share this: a pose drawn from the room's table,
// the figure placed where that pose stands and its animation playing it. The draw is only for the
// look, so it comes from the effects' stream and never shifts the game's own draws.
namespace RoomFigure {
// Hides the figure when it has no poses or no animation set; false then.
bool PlaceInRandomPose(engine::GameObject& figure, engine::Animator* animator, const DB::Room::Poses* poses,
                       const std::string& animationSet);
}  // namespace RoomFigure
