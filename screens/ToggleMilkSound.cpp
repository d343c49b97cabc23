/*
 * Plays one of two effects on pointer down, chosen by the state the toggle beside it has at that
 * moment.
 */
#include "screens/ToggleMilkSound.h"

#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "shell/SoundManager.h"

void ToggleMilkSound::OnPointerDown(const engine::PointerEventData&) {
  const auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, "ToggleMilk",
                                     toggle->isOn() ? "26. Select Item" : "27. Deselect Item", 0);
}
