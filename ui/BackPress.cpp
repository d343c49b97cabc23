#include "ui/BackPress.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "ui/UI_PopupBehaviour.h"

void BackPress::Awake() {
  listener_ = engine::Application::onBack().AddListener([this] {
    // A scene switched off (one being left) takes no presses.
    if (gameObject().activeInHierarchy()) Press();
  });
}

void BackPress::OnDestroy() { engine::Application::onBack().RemoveListener(listener_); }

void BackPress::Press() {
  UI_PopupBehaviour* front = nullptr;
  for (UI_PopupBehaviour* popup : gameObject().GetComponentsInChildren<UI_PopupBehaviour>(false))
    if (popup->isOpend() && (!front || popup->openedOrder() > front->openedOrder())) front = popup;
  if (!front) {
    if (onBare) onBare();
    return;
  }
  // Pressed as a finger would: a way out still greyed (the popup opening) does nothing yet.
  if (engine::Button* way = front->backButton.get(); way && way->IsInteractable()) way->onClick.Invoke();
}
