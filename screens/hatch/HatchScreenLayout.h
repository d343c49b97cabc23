#pragma once

namespace engine {
class GameObject;
}
class MainScene_Hatch;

// Lays out the hatch screen (a closed popup) over `canvas`, with its egg carousel, milk toggle, milk
// shop and popups, every control wired and every tuning value set.
MainScene_Hatch& BuildHatchScreen(engine::GameObject& canvas);
