/*
 * Sets a notice's title and button row, and answers a press in a fixed order: the named method on
 * the target, the callback, closing, then a delayed destruction. Init chooses between the
 * one-button and two-button forms, and OpenPopup stores the callbacks.
 */
#include "ui/NoticePop.h"

#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "engine/World.h"

// Reads isDouble, so both Init forms set it before calling this. The rows and title are found by
// name, and one that is absent is skipped.
void NoticePop::SetTitleAndRows(const std::string& text) {
  engine::GameObject* panel = popupPanel ? &popupPanel->gameObject() : &gameObject();
  if (engine::GameObject* single = panel->FindInDescendants("SingleButton")) single->SetActive(!isDouble);
  if (engine::GameObject* twin = panel->FindInDescendants("DoubleButton")) twin->SetActive(isDouble);
  if (engine::GameObject* title = panel->FindInDescendants("Title"))
    if (auto* label = title->GetComponent<engine::Label>()) label->text = text;
}

void NoticePop::Init(const std::string& text, engine::GameObject* newTarget, const std::string& stringMethod) {
  target = newTarget;
  stringMethodLeftOrSingle = stringMethod;
  isDouble = false;
  SetTitleAndRows(text);
}

void NoticePop::Init(const std::string& text, engine::GameObject* newTarget, const std::string& stringMethodLeft,
                     const std::string& right) {
  target = newTarget;
  stringMethodLeftOrSingle = stringMethodLeft;
  stringMethodRight = right;
  isDouble = true;
  SetTitleAndRows(text);
}

// Replaces both callbacks, so an empty function clears the one from an earlier opening.
void NoticePop::OpenPopup(std::function<void()> ok, std::function<void()> cancel) {
  UI_PopupBehaviour::OpenPopup();
  okCallback = std::move(ok);
  cancelCallback = std::move(cancel);
}

void NoticePop::CallOnTarget(const std::string& method) {
  // Methods are called by name; a name the target does not have calls nothing.
  if (engine::GameObject* t = target.get(); t && !method.empty()) t->SendMessage(method);
}

// The method depends on the form: after Init(text, t, "No", "Yes") this sends "Yes" and OnCancel
// sends "No", while after Init(text, t, "Yes") this sends "Yes".
void NoticePop::OnOK() {
  CallOnTarget(isDouble ? stringMethodRight : stringMethodLeftOrSingle);
  if (okCallback) okCallback();
  ClosePopup();
  // The one-second delay leaves the hide animation, 0.18 s for the usual one, time to play out.
  world().Destroy(gameObject(), kDestroyDelay);
}

void NoticePop::OnCancel() {
  CallOnTarget(stringMethodLeftOrSingle);
  if (cancelCallback) cancelCallback();
  ClosePopup();
  world().Destroy(gameObject(), kDestroyDelay);
}
