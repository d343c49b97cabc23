#pragma once

namespace engine {
class GameObject;
}

// Adds the breeder experience bar under the main scene's top bar of counters; a tap on it opens
// the breeder licence, made over `canvas` (call it after the scene's other popups, so it opens above them).
void AddBreederExpBar(engine::GameObject& topBar, engine::GameObject& canvas);

namespace BreederExpBar {
inline constexpr const char* kPath = "Canvas/TopBar/BreederExp";
inline constexpr const char* kLicencePath = "Canvas/BreederLicensePop";
}  // namespace BreederExpBar
