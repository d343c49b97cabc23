#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/AdService.h"

namespace engine {

// Adverts for headless runs and tests: every advert ends at once with a scripted outcome. Outcomes
// queued per call come first; after them the fixed outcome holds (Finished unless set). NeverReady
// is a state of the service, so it can only be the fixed outcome.
class ScriptedAdService : public AdService {
 public:
  enum class Outcome { Finished, Skipped, Failed, NeverReady };

  void SetFixed(Outcome outcome) { fixed_ = outcome; }
  void Queue(AdResult result) { queued_.push_back(result); }

  void Initialize(const std::string& gameId) override { gameIds_.push_back(gameId); }
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement, std::function<void(AdResult)> onResult) override;

  // What the game asked for.
  const std::vector<std::string>& gameIds() const { return gameIds_; }
  const std::vector<std::string>& shownPlacements() const { return shown_; }
  int readyQueries() const { return readyQueries_; }

 private:
  Outcome fixed_ = Outcome::Finished;
  std::deque<AdResult> queued_;
  std::vector<std::string> gameIds_;
  std::vector<std::string> shown_;
  mutable int readyQueries_ = 0;
};

}  // namespace engine
