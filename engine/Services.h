#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/AdService.h"
#include "engine/AudioService.h"
#include "engine/CameraService.h"
#include "engine/NotificationService.h"
#include "engine/PictureGallery.h"

namespace engine {

// The platform services the game talks to. Until the application installs real backends, each is
// its headless stand-in: a silent mixer, adverts that finish at once, notifications on record, no
// camera, and a gallery that keeps its pictures in memory.
class Services {
 public:
  static AudioService& Audio();
  static AdService& Ads();
  static NotificationService& Notifications();
  static CameraService& Camera();
  static PictureGallery& Gallery();

  static void SetAudio(std::unique_ptr<AudioService> service);
  static void SetAds(std::unique_ptr<AdService> service);
  static void SetNotifications(std::unique_ptr<NotificationService> service);
  static void SetCamera(std::unique_ptr<CameraService> service);
  static void SetGallery(std::unique_ptr<PictureGallery> service);
  // Back to the headless stand-ins (fresh ones, with empty records).
  static void ResetToHeadless();

  // Installs a new service of kind T in the slot of its interface and returns it, so a test can
  // script and inspect it: `auto& mixer = Services::Install<SilentMixer>();`
  template <class T, class... Args>
  static T& Install(Args&&... args) {
    auto service = std::make_unique<T>(std::forward<Args>(args)...);
    T& installed = *service;
    if constexpr (std::is_base_of_v<AudioService, T>)
      SetAudio(std::move(service));
    else if constexpr (std::is_base_of_v<AdService, T>)
      SetAds(std::move(service));
    else if constexpr (std::is_base_of_v<CameraService, T>)
      SetCamera(std::move(service));
    else if constexpr (std::is_base_of_v<PictureGallery, T>)
      SetGallery(std::move(service));
    else
      SetNotifications(std::move(service));
    return installed;
  }
};

}  // namespace engine
