/*
 * Plays the appearance of one reward entry. Show stores the picture and count, activates the
 * object and starts three routines that run side by side: the shine fades into the picture, the
 * whole entry scales up, and the count fades in. Each has its own delay or duration, so none waits
 * for another.
 */
#include "screens/rewards/RewardItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Visuals.h"

namespace {

// Moves t towards 1 by one frame of a `duration`-long run; a run of no length ends at once.
float Advance(float t, float duration) {
  // The min makes the last step land exactly on 1, which ends the callers' loops at their final
  // values.
  return duration > 0 ? std::min(1.0f, t + static_cast<float>(engine::kFrameSeconds) / duration) : 1.0f;
}

}  // namespace

void RewardItem::Show(const std::string& sprite, int count) {
  itemSprite = sprite;
  itemCount = count;
  if (engine::Image* item = itemImage.get()) item->picture = itemSprite;
  if (engine::Label* label = itemCountText.get()) label->text = "x" + std::to_string(itemCount);
  gameObject().SetActive(true);
  StartRoutine(Fade());
  StartRoutine(Grow());
  StartRoutine(FadeInCount());
}

engine::Routine RewardItem::Fade() {
  engine::Image* shine = shineImage.get();
  engine::Image* item = itemImage.get();
  if (shine) shine->SetAlpha(1);
  if (item) item->SetAlpha(0);
  if (fadeDelay > 0) co_await engine::WaitSeconds(fadeDelay);
  for (float t = 0; t < 1;) {
    t = Advance(t, fadeDuration);
    if (shine) shine->SetAlpha(1 - t);
    if (item) item->SetAlpha(t);
    // No wait after the last step, so a zero duration finishes at once.
    if (t < 1) co_await engine::WaitFrame{};
  }
}

engine::Routine RewardItem::Grow() {
  transform().SetLocalScale({0, 0, 1});
  for (float t = 0; t < 1;) {
    // Waiting before the first step keeps the entry at scale 0 for that frame, even when scaleFrom
    // is larger.
    co_await engine::WaitFrame{};
    t = Advance(t, animDuration);
    const float s = scaleFrom + (scaleTo - scaleFrom) * scaleAnimCurve.Evaluate(t);
    transform().SetLocalScale({s, s, 1});
  }
}

engine::Routine RewardItem::FadeInCount() {
  engine::Label* label = itemCountText.get();
  if (!label) co_return;
  label->color.a = 0;
  if (countAnimDelay > 0) co_await engine::WaitSeconds(countAnimDelay);
  for (float t = 0; t < 1;) {
    t = Advance(t, countAnimDuration);
    label->color.a = t;
    if (t < 1) co_await engine::WaitFrame{};
  }
}
