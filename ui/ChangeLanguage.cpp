/*
 * Compares the object's name with the current language to set the toggle at the start, and makes
 * that name the current language on a click.
 */
#include "ui/ChangeLanguage.h"

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Toggle.h"

void ChangeLanguage::Start() {
  auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  toggle->SetIsOn(false);
  if (Localization::currentLanguage() == gameObject().name()) toggle->SetIsOn(true);
}

void ChangeLanguage::OnPointerClick(const engine::PointerEventData&) {
  // Sets it on instead of flipping it, so clicking the chosen language again keeps it on.
  if (auto* toggle = gameObject().GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
  Localization::SetCurrentLanguage(gameObject().name());
}
