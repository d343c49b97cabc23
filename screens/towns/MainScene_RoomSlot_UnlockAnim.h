#pragma once
#include "engine/Component.h"

class ParticleBurst;

// The star burst of a room slot's unlock: its animation calls EmitStar as the shackle breaks.
class MainScene_RoomSlot_UnlockAnim : public engine::ClonableComponent<MainScene_RoomSlot_UnlockAnim> {
 public:
  engine::Ref<ParticleBurst> starParticle;
  int emitStarCount = 12;

  void EmitStar();
};
