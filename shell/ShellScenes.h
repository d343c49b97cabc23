#pragma once

// Registers the shell's scenes — "Scenes/Start", "Scenes/Loading", a stand-in "Scenes/MainScene"
// (the game replaces it with the screens' own) and the UI gallery "Scenes/Gallery" — and the game's
// scene build order.
void RegisterShellScenes();
