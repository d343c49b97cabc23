#pragma once
#include "engine/Component.h"

namespace DB {
class Nubling;
}
namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class NublingDiaryPopup;

// One page of a Nubling's diary in the diary's row of pages: sealed while the page cannot be opened,
// open to a tap once it can, with the page's picture as its thumbnail once it has been read.
class NublingDiarySlot : public engine::Component {
 public:
  engine::Ref<engine::GameObject> blockBackground;
  engine::Ref<engine::GameObject> diaryBackground;
  engine::Ref<engine::Image> diaryImage;
  engine::Ref<engine::Button> button;  // its tap shows the page (OnDiaryIndexChange)
  int diaryIndex = 0;
  DB::Nubling* targetNubling = nullptr;

  void SetNubling(DB::Nubling& nubling);
};
