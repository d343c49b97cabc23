#pragma once
#include <functional>
#include <string>

namespace engine {

// How a rewarded advert ended. Callers grant their reward only for Finished.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// A rewarded-video advertising service. The window issue puts the on-screen stand-in here; headless
// runs and tests use ScriptedAdService.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  // Shows an advert; `onResult` hears how it ended when it closes.
  virtual void Show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

}  // namespace engine
