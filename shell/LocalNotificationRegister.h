#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/NotificationService.h"

// The egg-full reminder: scheduled as the game goes to the background when the eggs are not full
// (and the reminder switch is on), cleared when it comes back.
class LocalNotificationRegister : public engine::Component {
 public:
  // The reminder for eggs full in `secondsUntilFull`, or none when they are (nearly) full already.
  // The delay rounds up to whole minutes, so the reminder never comes before the eggs are full.
  static std::optional<engine::LocalNotification> EggFullReminder(int secondsUntilFull);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnPause(bool paused);
  engine::Event<bool>::Id pauseListener_ = 0;
};
