#pragma once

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

// Registers the builder under "Scenes/PuzzleStage".
void RegisterPuzzleStageScene();
