/*
 * Keeps one backend for each platform service in a single shared set of slots, which starts out
 * with the headless ones. The getters lend references to what the slots own. Installing a service
 * or resetting destroys the one it replaces, so a reference taken earlier must not be used
 * afterwards.
 */
#include "engine/Services.h"

#include "engine/RecordingNotifications.h"
#include "engine/ScriptedAdService.h"
#include "engine/SilentMixer.h"
#include "engine/SyntheticCamera.h"

namespace engine {

namespace {
struct Slots {
  std::unique_ptr<AudioService> audio = std::make_unique<SilentMixer>();
  std::unique_ptr<AdService> ads = std::make_unique<ScriptedAdService>();
  std::unique_ptr<NotificationService> notifications = std::make_unique<RecordingNotifications>();
  std::unique_ptr<CameraService> camera = std::make_unique<SyntheticCamera>(0);
  std::unique_ptr<PictureGallery> gallery = std::make_unique<RecordedGallery>();
};
Slots& Current() {
  // Built on the first call, so even a static initializer elsewhere finds the slots filled.
  static Slots slots;
  return slots;
}
}  // namespace

// The getters dereference their slot directly, so a setter must be given a non-null service.
AudioService& Services::Audio() { return *Current().audio; }
AdService& Services::Ads() { return *Current().ads; }
NotificationService& Services::Notifications() { return *Current().notifications; }
CameraService& Services::Camera() { return *Current().camera; }
PictureGallery& Services::Gallery() { return *Current().gallery; }

void Services::SetAudio(std::unique_ptr<AudioService> service) { Current().audio = std::move(service); }
void Services::SetAds(std::unique_ptr<AdService> service) { Current().ads = std::move(service); }
void Services::SetNotifications(std::unique_ptr<NotificationService> service) {
  Current().notifications = std::move(service);
}
void Services::SetCamera(std::unique_ptr<CameraService> service) { Current().camera = std::move(service); }
void Services::SetGallery(std::unique_ptr<PictureGallery> service) { Current().gallery = std::move(service); }
// The new set is complete before the first old service is destroyed.
void Services::ResetToHeadless() { Current() = Slots{}; }

}  // namespace engine
