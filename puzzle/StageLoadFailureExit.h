#pragma once
#include "engine/Component.h"

class PuzzlePanelGenerator;

// A stage that cannot be read must not strand the player on an empty board: the egg (and milk)
// spent on it is given back, a notice says so, and its button fades back to the main scene.
class StageLoadFailureExit : public engine::Component {
 public:
  PuzzlePanelGenerator* generator = nullptr;  // whose stage load is watched

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GiveBackLaunch();
  void FadeToMainScene();
};
