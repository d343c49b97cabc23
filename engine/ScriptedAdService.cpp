/*
 * Answers advert requests from a script and records them: Show uses up the oldest queued result
 * first, then falls back on the fixed outcome, and calls back before it returns.
 */
#include "engine/ScriptedAdService.h"

namespace engine {

bool ScriptedAdService::IsReady(const std::string&) const {
  ++readyQueries_;
  // A queued result makes the service ready even under NeverReady.
  return !queued_.empty() || fixed_ != Outcome::NeverReady;
}

void ScriptedAdService::Show(const std::string& placement, std::function<void(AdResult)> onResult) {
  shown_.push_back(placement);
  AdResult result = AdResult::Failed;  // shown while not ready: nothing could play
  if (!queued_.empty()) {
    result = queued_.front();
    queued_.pop_front();
  } else if (fixed_ == Outcome::Finished) {
    result = AdResult::Finished;
  } else if (fixed_ == Outcome::Skipped) {
    result = AdResult::Skipped;
  }
  if (onResult) onResult(result);
}

}  // namespace engine
