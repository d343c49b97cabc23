/*
 * Copies emitStarCount to the burst before each play, so later changes count.
 */
#include "screens/towns/MainScene_RoomSlot_UnlockAnim.h"

#include "ui/ParticleBurst.h"

void MainScene_RoomSlot_UnlockAnim::EmitStar() {
  ParticleBurst* burst = starParticle.get();
  if (!burst) return;
  burst->count = emitStarCount;
  burst->Play();
}
