#pragma once
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine
class UI_Confirm;

// The main scene's first question after a start that found a stage the game stopped in: continue
// it, and the stage is rebuilt from its record; decline, and it ends as a defeat.
namespace StageResumePrompt {

// Asks with `prompt` when a stage waits to be resumed; a "yes" takes the player from `scene` (an
// object of the main scene) to the stage behind the fade, a "no" goes on with `declined`. False, and
// nothing asked, when no stage waits.
bool Ask(UI_Confirm* prompt, engine::GameObject& scene, std::function<void()> declined);

}  // namespace StageResumePrompt
