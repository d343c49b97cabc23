#pragma once
#include <vector>

#include "engine/Component.h"

namespace DB {
class Nubling;
}
namespace engine {
class Image;
class Label;
}  // namespace engine

// One Nubling of the care result: its grade's frame, its picture and the affection it was given.
class CareResult_NublingItem : public engine::ClonableComponent<CareResult_NublingItem> {
 public:
  engine::Ref<engine::Image> slotImage;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> affectLabel;
  std::vector<std::string> gradeImage;  // the frame picture of each grade, in grade order
  const DB::Nubling* targetNubling = nullptr;
  int caringAffection = 0;

  void Show(const DB::Nubling& nubling, int affection);
};
