#pragma once
#include <memory>

namespace engine {

// The token an object or a component holds while it lives; the weak copies a Ref keeps of it expire
// when it is destroyed. Every copied tile makes a few dozen of them, so their memory is recycled.
std::shared_ptr<int> MakeLifeToken();

}  // namespace engine
