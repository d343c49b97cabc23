/*
 * Turns an egg grade into a localized title and an egg picture, then opens the UI_Confirm on the
 * same object. The texts are set before the popup opens, and a missing label, image or confirm
 * component is skipped.
 */
#include "screens/rewards/EggResult_PopSetter.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "ui/UI_Confirm.h"

void EggResult_PopSetter::OpenPopup(Global::Grade grade) {
  int index = 0;  // any other value reads as a Common egg
  if (grade == Global::Grade::Rare) index = 1;
  if (grade == Global::Grade::Epic) index = 2;
  if (grade == Global::Grade::Legend) index = 3;
  const std::string gradeName = Utility::GetLocalizedText(std::string(ContentNames::eggGradePhrases[index]), "", "");
  if (engine::Label* label = title.get()) {
    std::string text = Utility::GetLocalizedText(std::string(ContentNames::gotEggPhrase), "", "");
    // Only the first {0} is replaced; a phrase without one is shown unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, gradeName);
    label->text = text;
  }
  if (engine::Image* egg = eggImage.get()) egg->picture = DB::GetEggSprite(grade);
  if (UI_Confirm* confirm = gameObject().GetComponent<UI_Confirm>()) confirm->OpenPopup();
}
