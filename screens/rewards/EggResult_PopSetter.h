#pragma once
#include "data/Global.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// Fills the confirm popup on its object with an egg just bought in the shop, and opens it.
class EggResult_PopSetter : public engine::Component {
 public:
  engine::Ref<engine::Image> eggImage;
  engine::Ref<engine::Label> title;

  void OpenPopup(Global::Grade grade);
};
