#pragma once
#include "engine/Component.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

// Shows its picture exactly while its toggle is on.
class ImageLabelToggle : public engine::ClonableComponent<ImageLabelToggle> {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> onLabel;

 protected:
  void Update() override;
};
