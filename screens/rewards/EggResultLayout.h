#pragma once
#include <string>

namespace engine {
class GameObject;
}
class EggResult_PopSetter;

// A closed egg-result popup over `host`: the title, the egg and OK (the shop opens it).
EggResult_PopSetter& BuildEggResultPopup(engine::GameObject& host, const std::string& name = "EggResultPop");
