#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace DB {
class Furniture;
}
namespace engine {
class Animator;
class Image;
class Transform;
}  // namespace engine
class ParticleBurst;

// A collected piece of furniture in the room. A piece just won as a gift arrives with a pop and a
// burst of stars, and the room pans to it.
class Room_Furniture : public engine::ClonableComponent<Room_Furniture> {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Animator> furnitureAnimator;  // "NewCollectDelay", then "NewCollect"
  float newCollectAnimDelay = 0.5f;                 // the reward popup fades away first
  engine::Ref<ParticleBurst> starParticle;
  int emitStarCount = 12;
  const DB::Furniture* targetFurniture = nullptr;

  static constexpr const char* kNewCollectDelay = "NewCollectDelay";
  static constexpr const char* kNewCollect = "NewCollect";

  // Shows this copy for a piece: its picture at its size and place.
  void Show(const DB::Furniture& furniture);
  void NewCollect();
  engine::Routine DelayedAnimRoutine();
  void EmitStar();
};
