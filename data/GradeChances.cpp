/*
 * Turns a percent roll into a grade by stacking the chances from Legend downwards.
 */
#include "data/GradeChances.h"

#include "engine/Random.h"

namespace DB {

Global::Grade GradeChances::GradeAt(float r) const {
  // With legend 5, epic 15 and rare 30 the limits are 5, 20 and 50, so a roll of exactly 20 is
  // Rare.
  float upTo = legendProbability;
  if (r < upTo) return Global::Grade::Legend;
  upTo += epicProbability;
  if (r < upTo) return Global::Grade::Epic;
  upTo += rareProbability;
  if (r < upTo) return Global::Grade::Rare;
  return Global::Grade::Common;
}

Global::Grade GradeChances::Draw() const { return GradeAt(engine::Random::Shared().Range(0.0f, 100.0f)); }

}  // namespace DB
