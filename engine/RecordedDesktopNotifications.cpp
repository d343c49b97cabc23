#include "engine/RecordedDesktopNotifications.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

std::filesystem::path RecordedDesktopNotifications::RecordFile() { return DataFolder::Ensure() / "notifications.log"; }

void RecordedDesktopNotifications::Append(const std::string& line) {
  std::ofstream out(RecordFile(), std::ios::app);
  if (out) out << line << '\n';
}

void RecordedDesktopNotifications::Schedule(const LocalNotification& n) {
  nlohmann::json j = {{"event", "schedule"},   {"id", n.id},         {"title", n.title},
                      {"text", n.text},         {"delayMinutes", n.delayMinutes}, {"sound", n.sound},
                      {"vibration", n.vibration}, {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}};
  Log::Info("notification scheduled: " + j.dump());
  Append(j.dump());
}

void RecordedDesktopNotifications::ClearAll() {
  Log::Info("notifications cleared");
  Append(nlohmann::json{{"event", "clear"}}.dump());
}

}  // namespace engine
