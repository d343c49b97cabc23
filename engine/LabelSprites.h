#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// The pictures a label's <sprite=N> tags show, by index (resource paths); on the label's object.
class LabelSprites : public ClonableComponent<LabelSprites> {
 public:
  std::vector<std::string> pictures;
};

}  // namespace engine
