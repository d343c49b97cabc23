/*
 * Fills a room object with one piece of furniture and stages the arrival of a new one. Show sets
 * picture, size and place, while NewCollect starts a routine that plays the waiting state, pauses,
 * then plays the arrival with its sound and stars and pans the room to the piece.
 */
#include "screens/room/Room_Furniture.h"

#include "data/ContentNames.h"
#include "data/Furniture.h"
#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PictureCache.h"
#include "engine/Visuals.h"
#include "shell/SoundManager.h"
#include "ui/ParticleBurst.h"

void Room_Furniture::Show(const DB::Furniture& furniture) {
  // Keeps the address, not a copy, so the furniture record must outlive its use here.
  targetFurniture = &furniture;
  gameObject().SetActive(true);
  const std::string picture = furniture.GetFurnitureSprite_Room();
  if (engine::Image* i = image.get()) i->picture = picture;
  transform().SetSizeDelta(engine::PictureCache::NaturalSize(picture));
  transform().SetAnchoredPosition(furniture.anchoredPosition);
}

void Room_Furniture::NewCollect() { StartRoutine(DelayedAnimRoutine()); }

engine::Routine Room_Furniture::DelayedAnimRoutine() {
  if (engine::Animator* a = furnitureAnimator.get()) a->Play(kNewCollectDelay);
  co_await engine::WaitSeconds(newCollectAnimDelay);
  if (engine::Animator* a = furnitureAnimator.get()) a->Play(kNewCollect);
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::newFurnitureSound);
  EmitStar();
  // The piece stands on the strip, which its parent (the furniture layer) rides on.
  if (engine::GameObject* layer = gameObject().parent())
    if (engine::GameObject* strip = layer->parent()) Utility::MoveToTarget(strip->transform(), transform());
}

void Room_Furniture::EmitStar() {
  if (ParticleBurst* stars = starParticle.get()) {
    // The count is set before Play so that the burst starts with this piece's number, 12 by
    // default.
    stars->count = emitStarCount;
    stars->Play();
  }
}
