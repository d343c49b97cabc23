#pragma once
#include "engine/World.h"

namespace engine {

// Game time of the running world, for services that live outside it; 0 while no world exists.
inline double CurrentGameSeconds() { return World::Current() ? World::Current()->time() : 0.0; }

}  // namespace engine
