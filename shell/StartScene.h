#pragma once
#include "engine/Component.h"

// The first scene's one job: load everything once, then go on to the main scene via the loading scene.
class StartScene : public engine::Component {
 protected:
  void Start() override;
};
