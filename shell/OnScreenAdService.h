#pragma once
#include <string>

#include "engine/AdService.h"

// Rewarded adverts on a desktop: each one is a RewardedAdvert on screen. A forced outcome
// (`nubling --ads`) makes every advert end the same way: `Finish` plays it to the end, `Skip` skips it
// a second in, `Fail` shows nothing and reports Failed, `Never` is never ready.
class OnScreenAdService : public engine::AdService {
 public:
  enum class Forced { None, Finish, Skip, Fail, Never };
  static constexpr double kForcedSkipSeconds = 1;

  explicit OnScreenAdService(Forced forced = Forced::None) : forced_(forced) {}

  void Initialize(const std::string& gameId) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(engine::AdResult)> onResult) override;

 private:
  Forced forced_;
};
