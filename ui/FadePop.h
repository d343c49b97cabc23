#pragma once
#include <string>

#include "ui/UI_PopupBehaviour.h"

// The full-screen cover of a scene change. Opened, it fades in and half a second later calls the
// named method on its target, which changes the scene. Placed in a layout without a target, it
// covers the scene's first moments and then fades out and goes.
class FadePop : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::GameObject> target;
  std::string stringMethod;

  static constexpr double kCallDelay = 0.5;
  static constexpr double kSceneStartHold = 0.25;
  static constexpr double kDestroyDelay = 1.0;

  void Init(engine::GameObject* target, const std::string& stringMethod);
  void OpenPopup() override;
  // Always fades the cover out, also when it was never opened.
  void ClosePopup() override;

 protected:
  void Start() override;

 private:
  engine::Routine CallAfterFade();
  engine::Routine UncoverSceneStart();
};
