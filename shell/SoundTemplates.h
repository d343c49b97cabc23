#pragma once

// Registers the sound player templates "Sounds/BGM_Template" (music: loops, cross-fades over 1.5 s)
// and "Sounds/SFX_Template" (effects: play once) with the builder registry. Called at start-up.
void RegisterSoundTemplates();
