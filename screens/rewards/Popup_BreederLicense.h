#pragma once
#include <string>
#include <vector>

#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class RewardPopup;

// The breeder licence: the current level's card and name, the day the player registered, and the
// level-up button, lit while it can act. A level-up shows the new level's rewards.
class Popup_BreederLicense : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> levelIcon;
  engine::Ref<engine::Label> levelLabel;
  engine::Ref<engine::Label> registrationText;
  engine::Ref<engine::Button> levelUpBtn;
  engine::Ref<RewardPopup> rewardPopup;
  std::vector<std::string> backgroundSprites;  // one per breeder level, Beginner first
  std::vector<std::string> levelSprites;
  engine::Ref<engine::Image> levelupHighlight;  // pulses behind the button while it can act

  void OpenPopup() override;
  void LevelUp();
  // Brings the card, the date and the button up to the current level.
  void Refresh();

 protected:
  void Update() override;

 private:
  float highlightTime_ = 0;
};
