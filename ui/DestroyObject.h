#pragma once
#include "engine/Component.h"

// Lets an animation event remove the object it plays on ("Destroy", called by name).
class DestroyObject : public engine::ClonableComponent<DestroyObject> {
 public:
  void Destroy();

 protected:
  void Awake() override;
};
