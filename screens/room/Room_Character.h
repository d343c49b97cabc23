#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The room's own resident, in one of its poses, drawn anew each time the room is shown.
class Room_Character : public engine::ClonableComponent<Room_Character> {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> image;

  void UpdateCharacter();
};
