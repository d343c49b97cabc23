#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The puzzle stage scene, "Scenes/PuzzleStage": the board, its templates and every tuning value the
// layout gives. It runs the same headless and in the window.
engine::GameObject* BuildPuzzleStage(engine::World& world, engine::GameObject* parent);

// Registers the builder under "Scenes/PuzzleStage".
void RegisterPuzzleStageScene();
