/*
 * Writes each notification event twice, to the log and as one line of JSON in the record file.
 * Schedule goes through Record, while ClearAll builds its own line holding just the event.
 */
#include "engine/RecordedDesktopNotifications.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

std::filesystem::path RecordedDesktopNotifications::RecordFile() { return DataFolder::Ensure() / "notifications.log"; }

void RecordedDesktopNotifications::Append(const std::string& line) {
  // Opened anew for each line and closed on return, so nothing stays buffered between events; if
  // opening fails, the line is dropped.
  std::ofstream out(RecordFile(), std::ios::app);
  if (out) out << line << '\n';
}

void RecordedDesktopNotifications::Record(const std::string& event, const LocalNotification& n) {
  nlohmann::json j = {{"event", event},         {"id", n.id},         {"title", n.title},
                      {"text", n.text},         {"delayMinutes", n.delayMinutes}, {"sound", n.sound},
                      {"vibration", n.vibration}, {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}};
  Log::Info("notification " + event + ": " + j.dump());
  Append(j.dump());
}

void RecordedDesktopNotifications::Schedule(const LocalNotification& n) { Record("schedule", n); }

void RecordedDesktopNotifications::ClearAll() {
  Log::Info("notifications cleared");
  Append(nlohmann::json{{"event", "clear"}}.dump());
}

}  // namespace engine
