#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/AdService.h"
#include "engine/Component.h"
#include "engine/Routine.h"

using AdResult = engine::AdResult;

// The game's door to rewarded adverts: a single instance surviving scene changes (placed in the
// start scene) that starts the advert service with the game identifier of the platform it runs on.
class AdServiceHelper : public engine::Component {
 public:
  enum class Platform { Android, IOS, Desktop };
  static constexpr const char* placement = "rewardedVideo";

  // The advert identifiers are build settings (CMake cache variables NUBLING_AD_GAME_ID_*).
  static const char* GameIdFor(Platform platform);
  static Platform RunningPlatform();

  // Shows a rewarded advert. The callback is called exactly once: with the advert's outcome, or with
  // Failed when none could be shown (not ready within a second, no helper, helper gone), so a
  // caller that waits for it never waits for ever.
  static void ShowRewardedAd(std::function<void(AdResult)> callback);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Request;
  engine::Routine ShowRoutine(std::shared_ptr<Request> request);

  std::vector<std::shared_ptr<Request>> pending_;
};
