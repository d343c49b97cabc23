#pragma once
#include <string>
#include <vector>

#include "data/Global.h"
#include "engine/Component.h"
#include "player/OnExpChanged.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class GaugeFill;

// The main scene's breeder experience bar: the fill, the count (or "MAX" at the top level) and the
// level's badge. It follows every experience change while it is on screen.
class MainScene_BreederExpSlider : public engine::Component {
 public:
  engine::Ref<GaugeFill> sliderMaterial;  // its "_Value" is the fill
  engine::Ref<engine::Label> expText;
  bool textIsPercentage = false;
  engine::Ref<engine::Image> levelIcon;   // optional
  std::vector<std::string> levelSprites;  // one per breeder level, Beginner first

  static constexpr double kFirstRefreshSeconds = 0.1;

  // The level argument is not used: the badge follows the inventory's level.
  void UpdateExpSlider(Global::BreederLevel level, int exp, int demandExp);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine RefreshSoon();
  void StopListening();

  Inventory::OnExpChanged::Id listening_ = 0;
};
