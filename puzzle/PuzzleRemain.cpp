#include "puzzle/PuzzleRemain.h"

#include <string>

#include "puzzle/PuzzleManager.h"

PuzzleRemain::PuzzleRemain() = default;

void PuzzleRemain::Awake() { instance = this; }

void PuzzleRemain::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PuzzleRemain::Start() {
  countAnimation.targetObject = remainText;
  countAnimation.countdownText = remainText;
  ShowCount();
}

void PuzzleRemain::ShowCount() {
  if (remainText && PuzzleManager::instance) remainText->text = std::to_string(PuzzleManager::instance->moveRemain());
}

void PuzzleRemain::RemainChange() {
  ShowCount();
  // A new change restarts the pulse from its start, so quick moves never stack two.
  if (countAnimation.targetObject.get()) countAnimation.Play(0);
}
