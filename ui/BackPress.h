#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"

// A scene's answer to the back press: the front-most open popup of the scene takes it as a tap on
// its way out (its close or cancel button); with no popup open, `onBare` runs (the main scene asks
// whether to quit). A popup that has no way out keeps the press, so nothing behind it acts.
class BackPress : public engine::Component {
 public:
  std::function<void()> onBare;

  void Press();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  uint64_t listener_ = 0;
};
