#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"

// A burst of copies of one picture flying out from its object's centre, each with a random speed,
// direction and spin, fading as they go; each copy is removed when its flight ends. Hearts over a
// cared-for Nubling, sparkles on a reward.
class ParticleBurst : public engine::ClonableComponent<ParticleBurst> {
 public:
  std::string picture;
  int count = 12;
  engine::Vec2 size{80, 80};
  float speedMin = 300, speedMax = 700;  // canvas units per second
  float spinMin = -360, spinMax = 360;   // degrees per second
  float gravity = 900;                   // canvas units per second², pulling down
  float duration = 0.8f;                 // seconds each copy lives, fading out over it

  void Play();

  // The bursts' own source of chance: effects never shift the draws of the game's rules, which all
  // come from engine::Random::Shared().
  static engine::Random& random();

 private:
  engine::Routine Fly(engine::GameObject& copy, engine::Vec2 velocity, float spin);
};
