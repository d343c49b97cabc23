/*
 * Shows the stage's egg with the milk parts hidden, then, if milk is in use, starts a timed
 * routine that shows the steps one after another and ends by swapping in the raised grade's
 * picture.
 */
#include "puzzle/objects/PuzzleEgg.h"

#include "data/DB.h"
#include "puzzle/PuzzleManager.h"
#include "shell/PuzzleLaunchRules.h"

void PuzzleEgg::ShowEgg(Global::Grade grade) {
  if (eggImage) eggImage->picture = DB::GetEggSprite(grade);
}

void PuzzleEgg::Start() {
  const Global::Grade grade = PuzzleManager::eggGrade;
  ShowEgg(grade);
  for (engine::GameObject* part : {milkEffectRoot, step1, step2, step3})
    if (part) part->SetActive(false);
  if (PuzzleManager::useMilk) StartRoutine(ApplyMilk(grade));
}

engine::Routine PuzzleEgg::ApplyMilk(Global::Grade grade) {
  co_await engine::WaitSeconds(kMilkStartDelay);
  PuzzleManager::PlaySfx("ApplyMilk", "31. Apply Milk");
  if (milkEffectRoot) milkEffectRoot->SetActive(true);
  engine::GameObject* steps[] = {step1, step2, step3};
  const float delays[] = {step1Delay, step2Delay, step3Delay};
  // A step is hidden before the next one shows. A missing step still waits out its delay, so the
  // total time stays the same.
  for (int i = 0; i < 3; ++i) {
    if (steps[i]) steps[i]->SetActive(true);
    co_await engine::WaitSeconds(delays[i]);
    if (steps[i]) steps[i]->SetActive(false);
  }
  // Only shown here; the hatch applies the same raise when the stage is won.
  ShowEgg(PuzzleLaunchRules::HatchGrade(grade, true));
}
