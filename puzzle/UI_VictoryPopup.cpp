#include "puzzle/UI_VictoryPopup.h"

#include <algorithm>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/EnumNames.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "shell/PuzzleLaunchRules.h"
#include "shell/SoundManager.h"

void UI_VictoryPopup::SetResult(const DB::Nubling* nubling, Global::Grade eggGrade, bool metAgain,
                                int affectionGained) {
  if (hatchedText) hatchedText->SetEnabled(nubling != nullptr);
  for (engine::Image* star : gradeStars)
    if (star) star->SetEnabled(nubling != nullptr);
  if (!nubling) {
    // Nothing could be drawn: the egg is shown as the result, so the win still ends cleanly.
    if (nublingImage) nublingImage->picture = DB::GetEggSprite(eggGrade);
    return;
  }
  Utility::SetLocalizedToken(std::string(ContentNames::nameToken), nubling->ToString(), true);
  if (hatchedText) hatchedText->text = Greeting(metAgain, affectionGained);
  // Common one star, Rare two, Epic three, Legend three rainbow stars.
  const int filled = std::min(static_cast<int>(nubling->grade) + 1, 3);
  for (int i = 0; i < 3; ++i) {
    if (!gradeStars[i]) continue;
    gradeStars[i]->picture = nubling->grade == Global::Grade::Legend ? victoryPopup_GradeStar_Rainbow
                             : i < filled                            ? victoryPopup_GradeStar_Fill
                                                                     : victoryPopup_GradeStar_Empty;
  }
  if (nublingImage) nublingImage->picture = nubling->GetNublingSprite();
}

std::string UI_VictoryPopup::Greeting(bool metAgain, int affectionGained) const {
  if (!metAgain)
    return Utility::GetLocalizedText(hatchedPhrase, "", "") + "\n" + Utility::GetLocalizedText(newPhrase, "", "");
  std::string text = Utility::GetLocalizedText(againPhrase, "", "");
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(affectionGained));
  return text;
}

void UI_VictoryPopup::OnEnable() { StartRoutine(PlaySteps()); }

void UI_VictoryPopup::Update() {
  if (!lightEffect) return;
  engine::Transform& light = lightEffect->transform();
  engine::Vec3 turn = light.localEulerAngles();
  turn.z += lightRotationSpeed * static_cast<float>(world().deltaTime());
  light.SetLocalEulerAngles(turn);
}

void UI_VictoryPopup::ShowOnly(engine::Group* shown) {
  // A step out of sight takes no taps either: its buttons must not act while invisible.
  for (engine::Group* group : {step1Group, step2Group, step3Group}) {
    if (!group) continue;
    group->alpha = group == shown ? 1.0f : 0.0f;
    group->interactable = group->blocksRaycasts = group == shown;
  }
}

engine::Routine UI_VictoryPopup::PlaySteps() {
  PuzzleManager::PlaySfx("Clear1", "58. Clear");
  ShowOnly(step1Group);
  if (step1Animator) step1Animator->Play(kStepState);
  co_await engine::WaitSeconds(step1Duration);

  PuzzleManager::PlaySfx("Clear2", "59. Clear OpenEgg");
  ShowOnly(step2Group);
  if (step2Animator) step2Animator->Play(kStepState);
  // The egg that cracks is the one the stage showed: raised a grade by milk.
  if (step2EggAnimator)
    step2EggAnimator->Play(Global::EnumName(PuzzleLaunchRules::HatchGrade(PuzzleManager::eggGrade, PuzzleManager::useMilk)));
  co_await engine::WaitSeconds(step2Duration);

  PuzzleManager::PlaySfx("Clear3 Pre", "14. Levelup");
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, "Clear3", "60. Clear Result", 1.5f);
  ShowOnly(step3Group);
  if (step3Animator) step3Animator->Play(kStepState);
  // The step catches taps from its start, but its buttons wait until the Nubling is in sight.
  const float reveal = std::clamp(step3RevealDuration, 0.0f, step3Duration);
  if (step3Group && reveal > 0) {
    step3Group->interactable = false;
    co_await engine::WaitSeconds(reveal);
    step3Group->interactable = true;
  }
  co_await engine::WaitSeconds(step3Duration - reveal);
}
