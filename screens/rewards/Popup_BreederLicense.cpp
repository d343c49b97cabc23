/*
 * Shows the player's breeder level and carries out the level-up. Refresh reads everything from
 * Inventory and sets the button, highlight, pictures and labels, both on opening and after a
 * level-up. Update only animates the highlight that Refresh has switched on. LevelUp changes the
 * inventory first, then the localized token, the sound and the card, and opens the reward popup
 * last.
 */
#include "screens/rewards/Popup_BreederLicense.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "data/ContentNames.h"
#include "data/EnumNames.h"
#include "data/LevelData.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/GameTime.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "screens/rewards/RewardPopup.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kHighlightPulseSeconds = 1.2f;

// The registration day in the short form of a Korean phone: 2026-12-23.
std::string ShortDate(DateTime local) {
  // Flooring to whole days drops the time of day, which the calendar type can't hold.
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

const std::string* ByLevel(const std::vector<std::string>& pictures, Global::BreederLevel level) {
  // A level with no picture in the list gives null, and Refresh then leaves the picture on show as
  // it is.
  const auto index = static_cast<size_t>(level);
  return index < pictures.size() ? &pictures[index] : nullptr;
}

// The button acts while the experience is full and a next level exists: at the top level the
// requirement is 0, which any experience meets.
bool CanLevelUp() { return Inventory::isPossibleLevelup() && !Inventory::IsBreederGrowthLimit(); }

}  // namespace

void Popup_BreederLicense::OpenPopup() {
  UI_PopupBehaviour::OpenPopup();
  Refresh();
}

void Popup_BreederLicense::Refresh() {
  const Global::BreederLevel level = Inventory::breederLevel();
  const bool canLevelUp = CanLevelUp();
  if (engine::Button* button = levelUpBtn.get()) button->interactable = canLevelUp;
  if (engine::Image* highlight = levelupHighlight.get()) {
    highlight->SetEnabled(canLevelUp);
    // Each refresh restarts the pulse from its middle brightness, alpha 0.55.
    highlightTime_ = 0;
  }
  if (engine::Image* background = backgroundImage.get())
    if (const std::string* picture = ByLevel(backgroundSprites, level)) background->picture = *picture;
  if (engine::Image* icon = levelIcon.get())
    if (const std::string* picture = ByLevel(levelSprites, level)) icon->picture = *picture;
  if (engine::Label* label = levelLabel.get()) label->text = std::string(Global::EnumName(level));
  if (engine::Label* date = registrationText.get()) date->text = ShortDate(Inventory::registrationDate());
}

void Popup_BreederLicense::Update() {
  engine::Image* highlight = levelupHighlight.get();
  if (!highlight || !highlight->enabled()) return;
  highlightTime_ += static_cast<float>(engine::kFrameSeconds);
  // One full sine per 1.2 seconds: at 0.3 s the sine is 1 and alpha reaches 1.0, at 0.9 s it is -1
  // and alpha falls to 0.1.
  const float phase = highlightTime_ / kHighlightPulseSeconds * 2 * 3.14159265f;
  highlight->SetAlpha(0.55f + 0.45f * std::sin(phase));
}

void Popup_BreederLicense::LevelUp() {
  // Checked again here, so a call that does not come through the greyed button can't pass the top
  // level.
  if (!CanLevelUp()) return;
  const DB::LevelData* levelData = nullptr;
  // Any result but 0 ends here, before the token, sound or rewards; levelData is filled in by the
  // call.
  if (Inventory::LevelUp(levelData) != 0) return;
  // Read after the level-up, so this names the new level.
  const std::string levelName(Global::EnumName(Inventory::breederLevel()));
  Utility::SetLocalizedToken(std::string(ContentNames::breederLevelToken),
                             Utility::GetLocalizedText(ContentNames::BreederLevelPhrase(levelName), "", ""), true);
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::breederLevelUpSound);
  Refresh();
  // Inventory::LevelUp has granted the new level's rewards: the popup only shows them.
  if (RewardPopup* popup = rewardPopup.get(); popup && levelData) popup->OpenRewardPopup(*levelData);
}
