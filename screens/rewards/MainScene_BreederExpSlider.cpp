/*
 * Keeps the experience bar in step with the inventory by subscribing to its change event while
 * enabled. OnEnable also starts a short delayed refresh, so the bar is filled without waiting for
 * the first change. Both paths end in UpdateExpSlider.
 */
#include "screens/rewards/MainScene_BreederExpSlider.h"

#include <algorithm>

#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "ui/GaugeFill.h"

void MainScene_BreederExpSlider::OnEnable() {
  // Dropping an earlier subscription first keeps listening_ the only id to release.
  StopListening();
  listening_ = Inventory::onExpChanged.Subscribe(
      [this](Global::BreederLevel level, int exp, int demandExp) { UpdateExpSlider(level, exp, demandExp); });
  StartRoutine(RefreshSoon());
}

void MainScene_BreederExpSlider::OnDisable() { StopListening(); }
void MainScene_BreederExpSlider::OnDestroy() { StopListening(); }

void MainScene_BreederExpSlider::StopListening() {
  // Zero means not subscribed, so OnDestroy after OnDisable does nothing more.
  if (listening_ == 0) return;
  Inventory::onExpChanged.Unsubscribe(listening_);
  listening_ = 0;
}

engine::Routine MainScene_BreederExpSlider::RefreshSoon() {
  co_await engine::WaitSeconds(kFirstRefreshSeconds);
  UpdateExpSlider(Inventory::breederLevel(), Inventory::breederExp(), Inventory::demandBreederExp());
}

void MainScene_BreederExpSlider::UpdateExpSlider(Global::BreederLevel, int exp, int demandExp) {
  // The top level demands nothing: a full bar, never a division by zero.
  const bool top = Inventory::IsBreederGrowthLimit() || demandExp <= 0;
  // With 30 of 120 the fill is 0.25, shown as "25%" or "30 / 120"; experience beyond the demand
  // stays at a full bar.
  const float fill = top ? 1.0f : std::clamp(static_cast<float>(exp) / static_cast<float>(demandExp), 0.0f, 1.0f);
  if (GaugeFill* gauge = sliderMaterial.get()) gauge->SetValue(fill);
  if (engine::Label* label = expText.get()) {
    if (top)
      label->text = "MAX";
    else if (textIsPercentage)
      label->text = std::to_string(static_cast<int>(fill * 100)) + "%";
    else
      label->text = std::to_string(exp) + " / " + std::to_string(demandExp);
  }
  const auto index = static_cast<size_t>(Inventory::breederLevel());
  if (engine::Image* icon = levelIcon.get(); icon && index < levelSprites.size()) icon->picture = levelSprites[index];
}
