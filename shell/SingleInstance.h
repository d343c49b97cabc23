#pragma once
#include <cassert>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

// The rule of the application-wide objects (AppManager, DataLoader, SoundManager,
// LocalNotificationRegister, AdServiceHelper): one registered instance that survives scene changes;
// any later one destroys itself. T calls Claim when it is created and Forget when it goes.
template <class T>
class SingleInstance {
 public:
  static T* registered() { return instance_.get(); }

  // The first candidate registers and is kept across scene loads; a later one destroys its object.
  // True when `candidate` is the registered instance.
  static bool Claim(T& candidate) {
    if (T* current = instance_.get(); current && current != &candidate) {
      candidate.world().Destroy(candidate.gameObject());
      return false;
    }
    instance_ = &candidate;
    candidate.world().KeepAcrossScenes(candidate.gameObject());
    return true;
  }

  static void Forget(const T& candidate) {
    if (instance_.get() == &candidate) instance_ = nullptr;
  }

  // The getter of the instances that make themselves: the registered one, else one already in the
  // open scenes, else a new object named `objectName` carrying T.
  static T& GetOrCreate(std::string_view objectName) {
    if (T* current = instance_.get()) return *current;
    engine::World* world = engine::World::Current();
    assert(world && "the single instances live in the running world");
    for (size_t i = 0; i < world->rootCount(); ++i) {
      engine::GameObject& root = *world->root(i);
      if (root.isDestroyed()) continue;
      if (T* found = root.GetComponentInChildren<T>(); found && Claim(*found)) return *found;
    }
    return world->CreateObject(std::string(objectName)).template AddComponent<T>();
  }

 private:
  static inline engine::Ref<T> instance_;
};
