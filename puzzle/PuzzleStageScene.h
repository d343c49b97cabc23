#pragma once
#include <optional>
#include <vector>

#include "engine/ScenePreparation.h"
#include "puzzle/objects/BoardBackdrop.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// Whether the stage is built with what only the eye and ear take in: the painted board, and the
// effects and sounds of pops and blasts. A tool that never draws (the simulator) builds without
// them; the rules play the same either way.
inline bool puzzleStageWithPresentation = true;

// The puzzle stage scene, "Scenes/PuzzleStage": the board, its templates and every tuning value the
// layout gives. It runs the same headless and in the window.
engine::GameObject* BuildPuzzleStage(engine::World& world, engine::GameObject* parent);

// The coming stage's backdrop as its file lays the board out: a cell exists unless it is a hole or
// invisible, as the board has it once built. None when the stage cannot be read.
std::optional<BoardBackdropLayout> ForeseenBoardBackdrop();

// The food pictures the coming stage opens with, at the size its board draws them: those of its tile
// list, and those its file puts in cells. None when the stage cannot be read.
std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenTilePictures();

// Registers the builder under "Scenes/PuzzleStage", and has the stage's board backdrop painted and
// its tiles rasterised ahead while the loading screen leading to it is up.
void RegisterPuzzleStageScene();
