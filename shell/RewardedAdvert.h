#pragma once
#include <functional>
#include <optional>

#include "engine/AdService.h"
#include "engine/Component.h"

namespace engine {
class Label;
class World;
}  // namespace engine

// The desktop's stand-in for a rewarded video: a full-screen advert over everything, with a
// countdown and a skip button. It reports Finished when the countdown runs out and Skipped when the
// player skips it — or when it is taken away before the end (a scene change), so its caller always
// hears back, exactly once.
class RewardedAdvert : public engine::Component {
 public:
  static constexpr double kSeconds = 5;
  static constexpr const char* kObjectName = "[RewardedAdvert]";

  // Puts an advert on screen. `skipItselfAfter`: seconds after which it skips as if the player had
  // (forced outcomes for demos and tests).
  static RewardedAdvert& Show(engine::World& world, std::function<void(engine::AdResult)> onResult,
                              std::optional<double> skipItselfAfter = std::nullopt);

  // The skip button.
  void Skip() { Close(engine::AdResult::Skipped); }
  // Whole seconds left on the countdown, as shown.
  int secondsLeft() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine RunCountdown();
  engine::Routine SkipAfter(double seconds);
  void Close(engine::AdResult result);

  std::function<void(engine::AdResult)> onResult_;
  std::optional<double> skipItselfAfter_;
  engine::Ref<engine::Label> countdown_;
  double shownAt_ = 0;
  bool answered_ = false;
};
