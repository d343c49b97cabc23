#pragma once
#include "player/InventoryLaunch.h"

namespace engine {
class World;
}  // namespace engine

// A stage rebuilt from its record. The main scene hands the record over before it loads the stage
// (the player chose to continue a stage the game stopped in); the stage's builder then has the world
// replay the record's actions before the stage's first frame is drawn, silently and without saving,
// so the board shows as it stood and play goes on from there. A tester's replay watches the record
// play instead, at normal speed, against a player state that is never saved.
namespace StageResume {

enum class Mode { CatchUp, Watch };

// The next stage built is the record's: its stage, seed, egg and milk.
void Prepare(const Inventory::Launch::Record& record, Mode mode);
// Called by the stage's builder once the stage is built: starts what Prepare asked for.
void OnStageBuilt(engine::World& world);
// A stage is being rebuilt from a record right now (its load failing is the record's failing).
bool Rebuilding();
// Drops a record handed over and not yet built, as a new process starts without one.
void Forget();

}  // namespace StageResume
