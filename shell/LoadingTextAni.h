#pragma once
#include "engine/Component.h"

// One bouncing letter of the loading screen: up with an ease-in sine, down with an ease-in bounce,
// and as it comes down the next letter goes up, so the word ripples letter by letter.
class LoadingTextAni : public engine::Component {
 public:
  float toY = 0;
  float time = 0.5f;
  bool isTrigger = false;
  engine::Ref<LoadingTextAni> next;
  float startY = 0;

  void UpAnimation();
  void DownAnimation();

 protected:
  void Start() override;
};
