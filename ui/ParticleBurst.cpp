/*
 * Play creates the copies and starts one Fly routine for each, which moves, turns and fades its
 * copy until the duration is over and then destroys it. The random draws come from one generator
 * shared by the bursts.
 */
#include "ui/ParticleBurst.h"

#include <cmath>

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "engine/World.h"

engine::Random& ParticleBurst::random() {
  // Seeded once, on first use, with a fixed value: successive bursts differ, but the sequence is
  // the same in each run.
  static engine::Random effects(0x5EED);
  return effects;
}

void ParticleBurst::Play() {
  engine::Random& draw = random();
  for (int i = 0; i < count; ++i) {
    engine::GameObject& copy = gameObject().CreateChild("Particle");
    engine::Transform& t = copy.transform();
    t.MakeRect();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetSizeDelta(size);
    auto& image = copy.AddComponent<engine::Image>();
    image.picture = picture;
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The upper bound is a full turn in radians, so a copy can leave in any direction.
    const float angle = draw.Range(0.0f, 6.2831853f);
    const float speed = draw.Range(speedMin, speedMax);
    const float spin = draw.Range(spinMin, spinMax);
    StartRoutine(Fly(copy, {std::cos(angle) * speed, std::sin(angle) * speed}, spin));
  }
}

engine::Routine ParticleBurst::Fly(engine::GameObject& copy, engine::Vec2 velocity, float spin) {
  // The copy may be destroyed in mid-flight, so after the first wait it is reached only through
  // this Ref, which is checked before each use.
  engine::Ref<engine::GameObject> self = &copy;
  engine::Vec2 at{0, 0};
  float turned = 0;
  co_await engine::RunProgress(duration, [&](float progress) {
    engine::GameObject* o = self.get();
    if (!o) return;
    const float dt = static_cast<float>(world().deltaTime());
    // Velocity changes before position: with gravity 900 and a 0.02 s frame, 18 units per second
    // come off the upward speed, and the move already uses the lower speed.
    velocity.y -= gravity * dt;
    at = {at.x + velocity.x * dt, at.y + velocity.y * dt};
    turned += spin * dt;
    o->transform().SetAnchoredPosition(at);
    o->transform().SetLocalEulerAngles({0, 0, turned});
    if (auto* image = o->GetComponent<engine::Image>()) image->SetAlpha(1 - progress);
  });
  if (engine::GameObject* o = self.get()) world().Destroy(*o);
}
