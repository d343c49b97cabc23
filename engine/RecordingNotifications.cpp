/*
 * Keeps a full history of calls beside the list they leave pending.
 */
#include "engine/RecordingNotifications.h"

#include <algorithm>

namespace engine {

void RecordingNotifications::Schedule(const LocalNotification& notification) {
  events_.push_back({Event::Kind::Scheduled, notification});
  // Scheduling an id again replaces its pending entry and moves it last.
  std::erase_if(pending_, [&](const LocalNotification& p) { return p.id == notification.id; });
  pending_.push_back(notification);
}

void RecordingNotifications::ClearAll() {
  events_.push_back({Event::Kind::ClearedAll, {}});
  pending_.clear();
}

}  // namespace engine
