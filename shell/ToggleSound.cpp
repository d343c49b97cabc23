/*
 * Reads the toggle's state at pointer-down and, when on, passes the name list to SoundManager,
 * which picks one.
 */
#include "shell/ToggleSound.h"

#include "engine/GameObject.h"
#include "engine/Toggle.h"

void ToggleSound::OnPointerDown(const engine::PointerEventData&) {
  auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (toggle && toggle->isOn())
    SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, soundCode, soundName, 0);
}
