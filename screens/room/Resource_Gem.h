#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

// The gem counter of the main scene, refreshed every 0.3 seconds.
class Resource_Gem : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 0.3;
  engine::Ref<engine::Label> gemText;

  // (Re)starts the refresh.
  void StartUpdate();
  // 1234567 reads "1,234,567": the digit groups of Korean, the game's language.
  static std::string FormatCount(int count);

 protected:
  void Start() override { StartUpdate(); }

 private:
  engine::Routine Refresh();
  engine::RoutineHandle refresh_;
};
