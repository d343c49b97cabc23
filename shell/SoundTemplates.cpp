#include "shell/SoundTemplates.h"

#include "engine/AudioSource.h"
#include "engine/Builders.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/SoundResource.h"

namespace {

engine::GameObject* BuildPlayer(engine::World& world, engine::GameObject* parent, const char* name, bool loops,
                                float crossFadeDuration) {
  engine::GameObject& player = world.CreateObject(name, parent);
  player.AddComponent<engine::AudioSource>();
  auto& resource = player.AddComponent<SoundResource>();
  resource.isLoopSound = loops;
  resource.crossFadeDuration = crossFadeDuration;
  return &player;
}

}  // namespace

void RegisterSoundTemplates() {
  // 1.5 s rather than the built-in 3 s: two tracks overlapping for 3 s sound muddy on short scene
  // changes, and 1.5 s still reads as a smooth change.
  engine::Builders::Register("Sounds/BGM_Template", [](engine::World& world, engine::GameObject* parent) {
    return BuildPlayer(world, parent, "BGM_Template", true, 1.5f);
  });
  // Effects never fade (a newer one with the same code cuts them), so the built-in duration stays.
  engine::Builders::Register("Sounds/SFX_Template", [](engine::World& world, engine::GameObject* parent) {
    return BuildPlayer(world, parent, "SFX_Template", false, 3.0f);
  });
}
