/*
 * Chains two half-length tweens per letter: the rise ends by calling the fall, and the fall sets
 * off the next letter.
 */
#include "shell/LoadingTextAni.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

void LoadingTextAni::Start() {
  startY = transform().anchoredPosition().y;
  if (isTrigger) UpAnimation();
}

void LoadingTextAni::UpAnimation() {
  engine::Vec3 p = transform().localPosition();
  engine::Tween::LocalMove(gameObject(), {p.x, toY, p.z}, time * 0.5f, engine::Curve::EaseInSine(),
                           [this] { DownAnimation(); });
}

void LoadingTextAni::DownAnimation() {
  engine::Vec3 p = transform().localPosition();
  engine::Tween::LocalMove(gameObject(), {p.x, startY, p.z}, time * 0.5f, engine::Curve::EaseInBounce());
  // Without a next letter the ripple ends here; letters linked in a ring keep it going.
  if (LoadingTextAni* n = next.get()) n->UpAnimation();
}

