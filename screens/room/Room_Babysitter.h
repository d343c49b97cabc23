#pragma once
#include "engine/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// The care service's babysitter, in the room only while the service runs.
class Room_Babysitter : public engine::ClonableComponent<Room_Babysitter> {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> image;

  void UpdateBabysitter();
};
