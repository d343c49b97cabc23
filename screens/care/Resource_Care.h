#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Group;
class Image;
class Label;
}  // namespace engine
class CareResultPopup;

// The care panel. Its tick, every second, is what keeps the care service going while the game runs:
// with no service it runs the neglect rule; while one runs it shows the babysitter and the time left
// and applies the cares that fell due; once the time is up it invites the player to the result,
// which a tap then opens.
class Resource_Care : public engine::Component {
 public:
  static constexpr double kRefreshSeconds = 1;

  engine::Ref<engine::Group> careGroup;
  engine::Ref<engine::Image> doImage;
  engine::Ref<engine::Image> endImage;
  engine::Ref<engine::Label> textTitle;
  engine::Ref<engine::Label> textRemain;
  engine::Ref<CareResultPopup> resultPopup;
  std::string memoEndCharID;
  std::string memoDoCharID;

  // The panel's tap: the result, once the service has ended.
  void OpenResult();
  // A service has ended and its result waits to be seen.
  static bool IsResultWaiting();

 protected:
  void Start() override;

 private:
  enum class Shown { Hidden, Running, Ended, Unknown };
  engine::Routine Refresh();
  void Tick();
  void Show(Shown state);
  Shown shown_ = Shown::Unknown;
};
