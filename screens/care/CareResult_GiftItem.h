#pragma once
#include <optional>

#include "data/Global.h"
#include "engine/Component.h"

namespace DB {
class Furniture;
}
namespace engine {
class Image;
class Label;
}  // namespace engine

// One gift of the care result: its picture and how many came, or the piece of furniture.
class CareResult_GiftItem : public engine::ClonableComponent<CareResult_GiftItem> {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> countLabel;
  Global::NublingGift gift = Global::NublingGift::Gem;
  std::optional<Global::Grade> eggGrade;  // an egg logged with its grade
  int count = 0;
  const DB::Furniture* targetFurniture = nullptr;

  void ShowGift(Global::NublingGift kind, int amount);
  void ShowEgg(Global::Grade grade, int amount);
  void ShowFurniture(const DB::Furniture& furniture);

 private:
  void Draw(const std::string& picture, const std::string& countText);
};
