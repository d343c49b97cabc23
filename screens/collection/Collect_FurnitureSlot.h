#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ScenePreparation.h"

namespace DB {
class Furniture;
}
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A piece of furniture in the collection: in full colour once collected, a black silhouette with
// the empty mark while missing.
class Collect_FurnitureSlot : public engine::ClonableComponent<Collect_FurnitureSlot> {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> emptyMark;
  const DB::Furniture* targetFurniture = nullptr;

  void Show(const DB::Furniture& furniture);
  // Every picture a slot copied from this one may show for the piece, collected or not.
  std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenPictures(const DB::Furniture& furniture) const;
};
