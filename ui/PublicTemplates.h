#pragma once
#include <string>

// The shared templates under "Prefabs/Public/" (`Utility.GetPublicTemplate`): the fade cover and the
// notice. Register them once at start-up, before any screen asks for them.
namespace PublicTemplates {

inline std::string Path(const std::string& name) { return "Prefabs/Public/" + name; }
void Register();

}  // namespace PublicTemplates
