#pragma once
#include <functional>
#include <map>

#include "engine/WallClock.h"
#include "engine/RecordedDesktopNotifications.h"

namespace engine {

// Local notifications on a desktop: every schedule and clear is recorded (the log and
// "notifications.log"), and a notification still pending when its delay has passed is shown on the
// desktop while the game runs in the background — through `notify-send` where the desktop has it,
// otherwise only as a "shown" line in the record.
class DesktopNotifications : public RecordedDesktopNotifications {
 public:
  // Puts a notification on the desktop; false when the desktop offers no way to.
  using Show = std::function<bool(const LocalNotification&)>;

  explicit DesktopNotifications(Show show = NotifySend);

  void Schedule(const LocalNotification& notification) override;
  void ClearAll() override;
  // Shows the notifications that are due by the wall clock; call once a frame.
  void ShowDue();

  // `notify-send` with the title and text as arguments of their own.
  static bool NotifySend(const LocalNotification& notification);

 private:
  struct Pending {
    LocalNotification notification;
    WallClock::TimePoint due;
  };
  Show show_;
  bool desktopAnswers_ = true;  // until a show fails: then only the record
  std::map<int, Pending> pending_;  // by id: a new schedule with the same id replaces the old
};

}  // namespace engine
