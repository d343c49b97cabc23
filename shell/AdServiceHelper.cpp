#include "shell/AdServiceHelper.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Services.h"
#include "shell/SingleInstance.h"

// One call of ShowRewardedAd; whichever way it ends, the caller hears once.
struct AdServiceHelper::Request {
  std::function<void(AdResult)> callback;
  bool answered = false;

  void Answer(AdResult result) {
    if (answered) return;  // a service that reports twice must not grant a reward twice
    answered = true;
    if (callback) callback(result);
  }
};

const char* AdServiceHelper::GameIdFor(Platform platform) {
  switch (platform) {
    case Platform::Android: return NUBLING_AD_GAME_ID_ANDROID;
    case Platform::IOS: return NUBLING_AD_GAME_ID_IOS;
    case Platform::Desktop: return NUBLING_AD_GAME_ID_DESKTOP;
  }
  return NUBLING_AD_GAME_ID_DESKTOP;
}

AdServiceHelper::Platform AdServiceHelper::RunningPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
  return Platform::IOS;
#else
  return Platform::Desktop;
#endif
}

void AdServiceHelper::Awake() {
  if (!SingleInstance<AdServiceHelper>::Claim(*this)) return;
  // Each platform has its own identifier; starting every platform with Android's would leave the
  // others without adverts.
  const std::string gameId = GameIdFor(RunningPlatform());
  engine::Services::Ads().Initialize(gameId);
  engine::Log::Info("advertisement service initialised (game id " + gameId + ")");
}

void AdServiceHelper::OnDestroy() {
  SingleInstance<AdServiceHelper>::Forget(*this);
  // Requests still waiting for the service to get ready will never be shown now.
  for (auto& request : pending_) request->Answer(AdResult::Failed);
  pending_.clear();
}

void AdServiceHelper::ShowRewardedAd(std::function<void(AdResult)> callback) {
  auto request = std::make_shared<Request>(Request{std::move(callback)});
  AdServiceHelper* helper = SingleInstance<AdServiceHelper>::registered();
  if (!helper || !helper->isActiveAndEnabled()) {
    engine::Log::Warning("no advert helper is running; the advert counts as failed");
    request->Answer(AdResult::Failed);
    return;
  }
  std::erase_if(helper->pending_, [](const auto& r) { return r->answered; });
  helper->pending_.push_back(request);
  helper->StartRoutine(helper->ShowRoutine(request));
}

engine::Routine AdServiceHelper::ShowRoutine(std::shared_ptr<Request> request) {
  if (!engine::Services::Ads().IsReady(placement)) {
    co_await engine::WaitSeconds(1);
    if (!engine::Services::Ads().IsReady(placement)) {
      engine::Log::Info("no advert was ready within a second");
      request->Answer(AdResult::Failed);
      co_return;
    }
  }
  engine::Services::Ads().Show(placement, [request](AdResult result) { request->Answer(result); });
}
