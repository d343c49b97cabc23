#pragma once

namespace engine {
class GameObject;
}
class UI_PopupBehaviour;

// Lays out the settings screen (a closed popup) over `canvas`: the music, effects and reminder
// switches, each a Settings switch on a sliding toggle, and the language choice.
UI_PopupBehaviour& BuildSettingsScreen(engine::GameObject& canvas);
