/*
 * Reacts to every pause change by clearing the pending notifications, and on a pause may then
 * schedule one, so reminders do not pile up. OnPause reads the switch and the egg time;
 * EggFullReminder only turns seconds into a notification.
 */
#include "shell/LocalNotificationRegister.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "player/Inventory.h"
#include "shell/Settings.h"
#include "shell/SingleInstance.h"

std::optional<engine::LocalNotification> LocalNotificationRegister::EggFullReminder(int secondsUntilFull) {
  // 61 seconds is the least that earns a reminder; zero and negative times give none.
  if (secondsUntilFull <= 60) return std::nullopt;
  engine::LocalNotification n;
  n.title = "너블링";
  n.text = "너블링 알이 가득 찼어요. 부화시키러 와주세요.";
  n.id = 0;
  // For example, 61 gives 120 / 60 = 2 minutes, and 120 gives 179 / 60 = 2.
  n.delayMinutes = (secondsUntilFull + 59) / 60;
  n.sound = "default_sound";
  n.vibration = false;
  n.smallIcon = "ic_notification";
  n.largeIcon = "ic_notification_large";
  return n;
}

void LocalNotificationRegister::OnEnable() {
  if (!SingleInstance<LocalNotificationRegister>::Claim(*this)) return;
  // OnEnable can run again, and the id kept from the first time prevents a second listener.
  if (!pauseListener_)
    pauseListener_ = engine::Application::onPause().AddListener([this](bool paused) { OnPause(paused); });
}

void LocalNotificationRegister::OnDestroy() {
  engine::Application::onPause().RemoveListener(pauseListener_);
  SingleInstance<LocalNotificationRegister>::Forget(*this);
}

void LocalNotificationRegister::OnPause(bool paused) {
  engine::NotificationService& notifications = engine::Services::Notifications();
  notifications.ClearAll();
  engine::Log::Info("notifications: pending reminders cleared");
  if (!paused) return;
  auto alarm = Settings::settings.find(Settings::Type::Alarm);
  // A missing entry counts as switched off.
  if (alarm == Settings::settings.end() || alarm->second <= 0) {
    engine::Log::Info("notifications: the reminder is switched off");
    return;
  }
  int seconds = Inventory::eggFullChargeTime();
  if (auto reminder = EggFullReminder(seconds)) {
    notifications.Schedule(*reminder);
    engine::Log::Info("notifications: egg-full reminder in " + std::to_string(reminder->delayMinutes) + " min");
  } else {
    engine::Log::Info("notifications: eggs are full, no reminder");
  }
}
