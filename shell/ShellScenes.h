#pragma once

// Registers the shell's scenes — "Scenes/Start", "Scenes/Loading", the placeholder
// "Scenes/MainScene" and the UI gallery "Scenes/Gallery" — and the game's scene build order.
void RegisterShellScenes();
