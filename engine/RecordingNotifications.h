#pragma once
#include <vector>

#include "engine/NotificationService.h"

namespace engine {

// Notifications that are only written down: every schedule and clear in order, and what would be
// pending now.
class RecordingNotifications : public NotificationService {
 public:
  struct Event {
    enum class Kind { Scheduled, ClearedAll };
    Kind kind = Kind::Scheduled;
    LocalNotification notification;  // for Scheduled
  };

  void Schedule(const LocalNotification& notification) override;
  void ClearAll() override;

  const std::vector<Event>& events() const { return events_; }
  const std::vector<LocalNotification>& pending() const { return pending_; }

 private:
  std::vector<Event> events_;
  std::vector<LocalNotification> pending_;
};

}  // namespace engine
