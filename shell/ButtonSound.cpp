/*
 * Ties the click of the object's button, when it has one, to a sound effect from the shared
 * SoundManager.
 */
#include "shell/ButtonSound.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "shell/SoundManager.h"

void ButtonSound::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener(
        [this] { SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, soundCode, soundName, 0); });
}
