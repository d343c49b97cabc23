/*
 * Shows a room figure in a randomly drawn pose, or hides it when there is nothing to play. A pose
 * is a map entry whose key names the animation state and whose value is the position, so one draw
 * settles both.
 */
#include "screens/room/RoomFigure.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "ui/ParticleBurst.h"

namespace RoomFigure {

bool PlaceInRandomPose(engine::GameObject& figure, engine::Animator* animator, const DB::Room::Poses* poses,
                       const std::string& animationSet) {
  // Without poses or without its animation there is nothing to draw.
  const auto set = poses && !poses->empty() ? engine::Resources::LoadAnimationSet(animationSet) : std::nullopt;
  // A set is loaded only for a non-empty pose table, so past this point poses can be used without
  // another check.
  if (!set) {
    figure.SetActive(false);
    return false;
  }
  figure.SetActive(true);
  // The set goes in before Play, which names a state from it. Without an animator the figure is
  // still placed and the result is true.
  if (animator) animator->SetAnimationSet(set->set());
  const int pick = ParticleBurst::random().Range(0, static_cast<int>(poses->size()));
  auto pose = poses->begin();
  std::advance(pose, pick);
  figure.transform().SetAnchoredPosition(pose->second);
  if (animator) animator->Play(pose->first);
  return true;
}

}  // namespace RoomFigure
