#pragma once
#include <string>

namespace engine {
class GameObject;
}
class RewardPopup;

// A closed reward popup stretched over `host`, with its gift box, lights, waves, stars, entry
// template, the advert double and OK.
RewardPopup& BuildRewardPopup(engine::GameObject& host, const std::string& name = "RewardPopup");

namespace RewardLayout {
// Children of the popup's panel that tests and scripts tap.
inline constexpr const char* kAdButton = "Buttons/AdButton";
inline constexpr const char* kOkButton = "Buttons/OkButton";
}  // namespace RewardLayout
