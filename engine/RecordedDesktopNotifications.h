#pragma once
#include <filesystem>
#include <string>

#include "engine/NotificationService.h"

namespace engine {

// The desktop's stand-in for local notifications: every schedule and clear is written to the log and
// appended to "notifications.log" in the data folder (one line each), so tests and players can see
// what the phone would have shown.
class RecordedDesktopNotifications : public NotificationService {
 public:
  void Schedule(const LocalNotification& notification) override;
  void ClearAll() override;
  static std::filesystem::path RecordFile();

 protected:
  // One line of the record: the event ("schedule", "shown") with the whole notification.
  static void Record(const std::string& event, const LocalNotification& notification);

 private:
  static void Append(const std::string& line);
};

}  // namespace engine
