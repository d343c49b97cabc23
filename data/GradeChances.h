#pragma once
#include "data/Global.h"

namespace DB {

// Percent chances of the four grades. Common is not consulted: it is whatever remains between the
// other three and 100.
struct GradeChances {
  float commonProbability = 0;
  float rareProbability = 0;
  float epicProbability = 0;
  float legendProbability = 0;

  // The grade for a roll r in [0, 100]: Legend below legend, then Epic, then Rare, else Common.
  Global::Grade GradeAt(float r) const;
  // Rolls r uniformly in [0, 100] (both ends) with the shared random source.
  Global::Grade Draw() const;
};

// The chances of each Nubling grade when an egg of a given grade hatches.
struct NublingProbability : GradeChances {
  Global::Grade DrawingNubling() const { return Draw(); }
};

// The chances of each egg grade that the time refill or a gift produces, per breeder level.
struct RefillEgg : GradeChances {
  Global::Grade GetGrade() const { return Draw(); }
};

}  // namespace DB
