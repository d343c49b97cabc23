#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/ScenePreparation.h"

namespace DB {
class Nubling;
}
namespace engine {
class GameObject;
class Image;
}  // namespace engine
class NublingDetailPopup;

// A Nubling in the collection: in its grade's colours once collected, with a mark while it is new
// and one while a revealed characteristic waits to be reported; a black silhouette with the empty
// mark while missing. A tap on a collected one opens its detail; a drag across it scrolls the list
// and opens nothing.
class Collect_NublingSlot : public engine::ClonableComponent<Collect_NublingSlot>,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler {
 public:
  // The live slot of each Nubling, so the detail can refresh it when it closes.
  static inline std::map<const DB::Nubling*, Collect_NublingSlot*> instances;

  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> newIcon;
  engine::Ref<engine::GameObject> exclamationMark;
  engine::Ref<engine::GameObject> emptyMark;
  engine::Ref<NublingDetailPopup> nublingDetailPopup;
  std::vector<std::string> gradeBackground;  // by grade
  std::string uncollectedBackground;
  float clickDistance = 30;  // canvas units: farther is a drag
  float clickTime = 0.35f;   // seconds: longer is a hold
  std::vector<std::string> buttonSounds{"4. OpenPopup2"};
  DB::Nubling* targetNubling = nullptr;
  engine::Vec2 clickStartPosition{};
  int64_t clickStartFrame = 0;

  // Shows the slot for a Nubling and makes it that Nubling's live slot.
  void Show(DB::Nubling& nubling);
  void UpdateIcons();
  // Every picture a slot copied from this one may show for the Nubling, collected or not.
  std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenPictures(const DB::Nubling& nubling) const;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  void OnDestroy() override;
};
