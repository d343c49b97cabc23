#pragma once
#include <memory>
#include <vector>

#include "engine/Visuals.h"
#include "puzzle/objects/WordFalldownAnimation.h"
#include "ui/UI_PopupBehaviour.h"

// The final defeat, after the one continue was used: the letters of the word drop in one after the
// other, and the screen fades back to the main scene by itself.
class UI_DefeatPopup : public UI_PopupBehaviour {
 public:
  float wordsFalldownDistance = 0;
  std::vector<engine::Image*> words;  // each at its resting place
  std::vector<float> delays;          // one per word, seconds
  WordFalldownAnimation wordFalldownAnimation;  // the template of every word's drop

  UI_DefeatPopup() = default;

  // The fade's target: on to the main scene through the loading scene.
  void LoadMainScene();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine FadeToMainScene();
  std::vector<std::unique_ptr<WordFalldownAnimation>> drops_;
};
