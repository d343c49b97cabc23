#pragma once

namespace testsupport {

// Forgets everything one process of the game remembers between scenes and between tests: the start-up
// flags, the tables, the player state, the phrases and tokens, the settings, the scene-crossing
// statics and the application's pause and quit. A test starts afresh with it, as a new process
// would. What a fixture sets up as its surroundings (the save folder, the resources folder, the wall
// clock, the installed services) is the fixture's to restore. A new static that outlives a scene is
// added here, once.
void ForgetProcessState();

}  // namespace testsupport
