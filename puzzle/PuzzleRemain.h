#pragma once
#include "engine/Component.h"
#include "engine/Visuals.h"
#include "puzzle/objects/RemainAnimation_Count.h"

// The remaining-moves counter of the puzzle screen: it shows PuzzleManager.moveRemain and pulses
// each time the count changes.
class PuzzleRemain : public engine::Component {
 public:
  static inline PuzzleRemain* instance = nullptr;

  engine::Label* remainText = nullptr;
  RemainAnimation_Count countAnimation;

  PuzzleRemain();

  // Writes the new count and plays the pulse.
  void RemainChange();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowCount();
};
