#pragma once
#include <array>
#include <string>

#include "data/Global.h"
#include "engine/Animator.h"
#include "engine/Visuals.h"
#include "ui/UI_PopupBehaviour.h"

namespace DB {
class Nubling;
}

// The victory popup: three steps each time it shows — the clear, the egg cracking in its grade, the
// hatched Nubling with its grade stars — with a slowly turning light behind.
class UI_VictoryPopup : public UI_PopupBehaviour {
 public:
  static constexpr const char* kStepState = "StepAnim";

  engine::Group* step1Group = nullptr;
  engine::Group* step2Group = nullptr;
  engine::Group* step3Group = nullptr;
  engine::Animator* step1Animator = nullptr;
  engine::Animator* step2Animator = nullptr;
  engine::Animator* step3Animator = nullptr;
  float step1Duration = 0, step2Duration = 0, step3Duration = 0;  // seconds
  // Seconds into the last step before its buttons act: the Nubling has popped in and is seen before
  // a quick tap can leave. Part of `step3Duration`.
  float step3RevealDuration = 0;
  engine::Animator* step2EggAnimator = nullptr;  // a state per egg grade
  engine::GameObject* lightEffect = nullptr;
  float lightRotationSpeed = 0;  // degrees per second

  // What the result shows.
  engine::Image* nublingImage = nullptr;
  std::array<engine::Image*, 3> gradeStars{};
  // The greeting under the Nubling, named by its name token: a first hatch is welcomed and told it
  // is new, one met again is told so with the affection it gained ("{0}").
  engine::Label* hatchedText = nullptr;
  std::string hatchedPhrase, newPhrase, againPhrase;  // the phrases' names
  std::string victoryPopup_GradeStar_Empty, victoryPopup_GradeStar_Fill, victoryPopup_GradeStar_Rainbow;

  // Fills the result: the hatched Nubling's picture, greeting and grade stars, or, when the draw found
  // none, the egg it came from without a creature.
  void SetResult(const DB::Nubling* nubling, Global::Grade eggGrade, bool metAgain, int affectionGained);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::string Greeting(bool metAgain, int affectionGained) const;
  engine::Routine PlaySteps();
  void ShowOnly(engine::Group* shown);
};
