#pragma once
#include <string>

namespace engine {

// One local notification, as the platform facilities take it.
struct LocalNotification {
  std::string title;
  std::string text;
  int id = 0;
  int delayMinutes = 0;
  std::string sound;
  bool vibration = false;
  std::string smallIcon;
  std::string largeIcon;

  bool operator==(const LocalNotification&) const = default;
};

// The platform's local notifications. The window issue puts desktop notifications here; headless
// runs and tests use RecordingNotifications.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // A notification with the id of a pending one replaces it.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void ClearAll() = 0;
};

}  // namespace engine
