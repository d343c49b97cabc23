#include "engine/Services.h"

#include "engine/RecordingNotifications.h"
#include "engine/ScriptedAdService.h"
#include "engine/SilentMixer.h"

namespace engine {

namespace {
struct Slots {
  std::unique_ptr<AudioService> audio = std::make_unique<SilentMixer>();
  std::unique_ptr<AdService> ads = std::make_unique<ScriptedAdService>();
  std::unique_ptr<NotificationService> notifications = std::make_unique<RecordingNotifications>();
};
Slots& Current() {
  static Slots slots;
  return slots;
}
}  // namespace

AudioService& Services::Audio() { return *Current().audio; }
AdService& Services::Ads() { return *Current().ads; }
NotificationService& Services::Notifications() { return *Current().notifications; }

void Services::SetAudio(std::unique_ptr<AudioService> service) { Current().audio = std::move(service); }
void Services::SetAds(std::unique_ptr<AdService> service) { Current().ads = std::move(service); }
void Services::SetNotifications(std::unique_ptr<NotificationService> service) {
  Current().notifications = std::move(service);
}
void Services::ResetToHeadless() { Current() = Slots{}; }

}  // namespace engine
