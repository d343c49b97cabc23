#pragma once
#include "data/Global.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"

// The egg above the board: it shows the egg being hatched and, when the player applied milk, plays
// the milk effect in three steps and then shows the egg one grade higher. Every popped tile flies
// into its picture.
class PuzzleEgg : public engine::Component {
 public:
  engine::Image* eggImage = nullptr;
  engine::GameObject* milkEffectRoot = nullptr;
  engine::GameObject* step1 = nullptr;
  engine::GameObject* step2 = nullptr;
  engine::GameObject* step3 = nullptr;
  float step1Delay = 0, step2Delay = 0, step3Delay = 0;  // seconds

  // The milk waits this long after the stage opens, under the mission popup.
  static constexpr float kMilkStartDelay = 2;

 protected:
  void Start() override;

 private:
  engine::Routine ApplyMilk(Global::Grade grade);
  void ShowEgg(Global::Grade grade);
};
