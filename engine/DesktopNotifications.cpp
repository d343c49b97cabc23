/*
 * Holds scheduled notifications until their due time, then hands them to a replaceable show
 * function. Nothing here runs a timer, so they appear only when ShowDue is called. Scheduling and
 * clearing go through the recording base class as well as the pending map.
 */
#include "engine/DesktopNotifications.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/Subprocess.h"

namespace engine {

DesktopNotifications::DesktopNotifications(Show show) : show_(std::move(show)) {}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  RecordedDesktopNotifications::Schedule(notification);
  pending_[notification.id] = {notification, WallClock::NowUtc() + std::chrono::minutes(notification.delayMinutes)};
}

void DesktopNotifications::ClearAll() {
  RecordedDesktopNotifications::ClearAll();
  pending_.clear();
}

void DesktopNotifications::ShowDue() {
  ReapPrograms();
  const WallClock::TimePoint now = WallClock::NowUtc();
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.due > now) {
      ++it;
      continue;
    }
    // Copied first, because the erase destroys the entry it comes from.
    const LocalNotification notification = it->second.notification;
    it = pending_.erase(it);
    Record("shown", notification);
    // After one failed show, later notifications skip the call but are still recorded above.
    if (desktopAnswers_ && show_ && !show_(notification)) {
      desktopAnswers_ = false;
      Log::Info("this desktop shows no notifications; they are only recorded");
    }
  }
}

bool DesktopNotifications::NotifySend(const LocalNotification& n) {
  // "--" ends the options, so a title or text beginning with "-" is still shown as text.
  return StartProgram({"notify-send", "--app-name=너블링", "--", n.title, n.text});
}

}  // namespace engine
