/*
 * Puts each advert on screen in the current world, unless the forced outcome decides otherwise.
 */
#include "shell/OnScreenAdService.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "shell/RewardedAdvert.h"

void OnScreenAdService::Initialize(const std::string& gameId) {
  engine::Log::Info("on-screen adverts for " + gameId);
}

// Fail still counts as ready, so callers reach Show and meet the failure there.
bool OnScreenAdService::IsReady(const std::string&) const { return forced_ != Forced::Never; }

void OnScreenAdService::Show(const std::string& placement, std::function<void(engine::AdResult)> onResult) {
  engine::World* world = engine::World::Current();
  // With no world to draw in, the caller is answered at once too.
  if (forced_ == Forced::Fail || forced_ == Forced::Never || !world) {
    engine::Log::Info("advert " + placement + " could not be shown");
    if (onResult) onResult(engine::AdResult::Failed);
    return;
  }
  RewardedAdvert::Show(*world, std::move(onResult),
                       forced_ == Forced::Skip ? std::optional<double>(kForcedSkipSeconds) : std::nullopt);
}
