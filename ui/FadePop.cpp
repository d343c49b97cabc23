#include "ui/FadePop.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

void FadePop::Init(engine::GameObject* newTarget, const std::string& method) {
  target = newTarget;
  stringMethod = method;
}

void FadePop::OpenPopup() {
  UI_PopupBehaviour::OpenPopup();
  StartRoutine(CallAfterFade());
}

engine::Routine FadePop::CallAfterFade() {
  co_await engine::WaitSeconds(kCallDelay);
  if (engine::GameObject* t = target.get(); t && !stringMethod.empty()) t->SendMessage(stringMethod);
}

void FadePop::Start() {
  // A cover made for a scene change has been given its target by now; one from a layout has none
  // (and neither has a cover asked for without one, which must not stay up for ever).
  if (!target) StartRoutine(UncoverSceneStart());
}

engine::Routine FadePop::UncoverSceneStart() {
  co_await engine::WaitSeconds(kSceneStartHold);
  ClosePopup();
  world().Destroy(gameObject(), kDestroyDelay);
}

void FadePop::ClosePopup() {
  engine::Log::Debug("-----ClosePopup Re");
  SetOpend(false);
  animation_ShowPopup.Stop();
  animation_HidePopup.Play(0);
  SetCatchesInput(false);
  if (UI_PopupBehaviour* parent = parentPopup.get()) parent->CloseChildPopup();
}
