#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

// The egg counter of the main scene with the time to the next refilled egg, refreshed every second.
class Resource_Egg : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 1;
  engine::Ref<engine::Label> eggText;

  void StartUpdate();
  // "3 (07:05)" below the refill cap, the plain count at or above it.
  static std::string FormatCount(int total, int chargeRemainSeconds);

 protected:
  void Start() override { StartUpdate(); }

 private:
  engine::Routine Refresh();
  engine::RoutineHandle refresh_;
};
