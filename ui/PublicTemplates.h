#pragma once
#include <string>

#include "engine/Math.h"

class UI_PopupBehaviour;

// The shared templates under "Prefabs/Public/" (`Utility.GetPublicTemplate`): the fade cover and the
// notice. Register them once at start-up, before any screen asks for them.
namespace PublicTemplates {

inline std::string Path(const std::string& name) { return "Prefabs/Public/" + name; }
void Register();
// The ordinary popup animations: a friendly bounce in (0.28 s), a quicker fall away (0.18 s) that
// switches the closed popup off.
void UsualAnimations(UI_PopupBehaviour& popup);
// The scale the usual bounce in draws a popup's panel at on the first frame it shows, for pictures
// made ahead at the size that frame draws them.
engine::Vec2 UsualFirstShownScale();

}  // namespace PublicTemplates
