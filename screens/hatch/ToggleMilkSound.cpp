/*
 * Plays one of two effects on a press, picked by the toggle on the same object; without a toggle
 * it stays silent.
 */
#include "screens/hatch/ToggleMilkSound.h"

#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "shell/SoundManager.h"

void ToggleMilkSound::OnPointerDown(const engine::PointerEventData&) {
  const auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX,
                                     toggle->isOn() ? ContentNames::milkOnSound : ContentNames::milkOffSound);
}
