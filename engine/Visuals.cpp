/*
 * Works out the opacity and input state of a visual from the groups on its own object and above
 * it. One upward walk serves all three queries: alphas multiply along it, while the two input
 * flags end it at the first false. Groups reach a visual's colour only through its alpha.
 */
#include "engine/Visuals.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` up to the root, stopping after one that ignores its
// parents. `visit` returns false to stop early.
template <class Visit>
void WalkGroups(const GameObject& object, Visit visit) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const Group* group = at->GetComponent<Group>();
    // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk either.
    if (!group || !group->enabled()) continue;
    if (!visit(*group) || group->ignoreParentGroups) return;
  }
}

Color WithGroupAlpha(Color c, const GameObject& object) {
  c.a *= Group::EffectiveAlpha(object);
  return c;
}

}  // namespace

float Group::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  WalkGroups(object, [&](const Group& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool Group::EffectiveInteractable(const GameObject& object) {
  bool interactable = true;
  // The assigned value is also the answer to the walk: the first false stops it, so no higher
  // group can overwrite it with true.
  WalkGroups(object, [&](const Group& g) { return interactable = g.interactable; });
  return interactable;
}

bool Group::EffectiveBlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  WalkGroups(object, [&](const Group& g) { return blocks = g.blocksRaycasts; });
  return blocks;
}

Color Image::EffectiveColor() const { return WithGroupAlpha(color * tint, gameObject()); }
Color RawImage::EffectiveColor() const { return WithGroupAlpha(color, gameObject()); }
Color Label::EffectiveColor() const { return WithGroupAlpha(color, gameObject()); }

}  // namespace engine
