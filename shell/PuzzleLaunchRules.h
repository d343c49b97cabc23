#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/Global.h"

// What starting a stage with an egg decides, shared by every way into a stage that spends an egg
// (the hatch screen's launch and the result popup's new game), so both spend and grant alike.
namespace PuzzleLaunchRules {

// Milk raises the egg one grade, so it applies to Common and Rare eggs only.
bool MilkApplies(Global::Grade grade);
// The grade that hatches from an egg of `grade`: one higher with milk, never past Legend. The stage's
// egg shows it, the draw uses it and the victory cracks an egg of it open.
Global::Grade HatchGrade(Global::Grade grade, bool withMilk);
// A stage id read as its number; 0 (logged) when it is not one.
int StageNumber(const std::string& id);
// The first listed stage not yet cleared; once every stage is cleared, any listed stage, each as
// likely as the others; 0 when the list is empty.
int ChooseStage();
// The seed of a new stage's own random stream, drawn from the game's random source.
uint64_t NewStageSeed();
// A new game with an egg of `grade`: takes `stage`, or else the stage of ChooseStage, and spends the
// egg, and milk when it is wanted, applies and there is some, as one launch on record (false, and
// nothing changes, when there is no egg of the grade); then sets the launch values and grants the
// play experience.
bool StartNewGame(Global::Grade grade, bool wantMilk, std::optional<int> stage = std::nullopt);

}  // namespace PuzzleLaunchRules
