/*
 * Fills one entry of the care result from a Nubling, whose address it keeps.
 */
#include "screens/care/CareResult_NublingItem.h"

#include "data/Nubling.h"
#include "engine/Visuals.h"

void CareResult_NublingItem::Show(const DB::Nubling& nubling, int affection) {
  targetNubling = &nubling;
  caringAffection = affection;
  const auto grade = static_cast<size_t>(nubling.grade);
  // A grade of 3 needs four pictures; beyond the list the frame stays unchanged.
  if (slotImage && grade < gradeImage.size()) slotImage->picture = gradeImage[grade];
  if (icon) icon->picture = nubling.GetNublingSprite();
  if (affectLabel) affectLabel->text = "+" + std::to_string(affection);
}
